/*
 * Puts text on the clipboard through WideClipboard and through Qt and reads it back from the other
 * side, so both must work on the same system clipboard.
 */
#include "platform/shell/wide_clipboard.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(WideClipboard, TextRoundTripsOutsideLatin1) {
    const QString text = QString::fromUtf8("Zürich ŞĂ — Ελλάδα \xF0\x9F\x9A\x9A");
    WideClipboard.SetAsWideText(text);
    EXPECT_EQ(WideClipboard.GetAsWideText(), text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST(WideClipboard, TextPutThereByAnotherWriterIsRead) {
    auto* data = new QMimeData;
    data->setData("text/plain;charset=utf-8", QByteArray("Bra\xC8\x99ov"));
    // The clipboard takes ownership of data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(WideClipboard.GetAsWideText(), QString::fromUtf8("Bra\xC8\x99ov"));
    QGuiApplication::clipboard()->clear();
    // An emptied clipboard reads as an empty string.
    EXPECT_EQ(WideClipboard.GetAsWideText(), QString());
}

} // namespace
} // namespace qelm
