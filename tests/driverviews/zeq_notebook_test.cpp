/*
 * Checks when the notebook reports a page change and how the tab height shifts its pages.
 */
#include "driverviews/zeq_notebook.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(ZeqNotebook, FiresOnceAfterARealPageChange) {
    TZeqNotebook notebook(nullptr);
    notebook.AddPage("First");
    notebook.AddPage("Second");
    std::vector<int> seen;
    notebook.OnPageChanged = [&](TZeqNotebook* sender) { seen.push_back(sender->GetPageIndex()); };
    // The first page is already current, so selecting it reports nothing.
    notebook.SetPageIndex(0);
    EXPECT_TRUE(seen.empty());
    notebook.SetPageIndex(1);
    notebook.SetPageIndex(1);
    // There are only two pages; index 5 is ignored and the second page stays current.
    notebook.SetPageIndex(5);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(notebook.currentWidget()->objectName(), "Second");
}

TEST(ZeqNotebook, TabHeightMovesThePagesDown) {
    TZeqNotebook notebook(nullptr);
    QWidget* page = notebook.AddPage("Only");
    notebook.resize(200, 100);
    notebook.SetTabHeight(20);
    notebook.show();
    // The tab strip takes 20 of the 100 pixels, which leaves 80 for the page.
    EXPECT_EQ(page->geometry(), QRect(0, 20, 200, 80));
}

} // namespace
} // namespace qelm
