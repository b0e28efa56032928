/*
 * Empties the archive's global tables one after another through a shared helper. A table that has
 * not been created is an empty pointer and is passed over; the others stay allocated and only have
 * their contents cleared.
 */
#include "mainwindow/frame/archive_tables_clearing.h"

#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/mfile_table.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"

#include <memory>

namespace qelm {

namespace {

template <class TTable> void ClearTable(const std::unique_ptr<TTable>& table) {
    if (table)
        table->Clear();
}

} // namespace

void ClearArchiveTables() {
    ClearTable(DriversTable);
    ClearTable(VehiclesTable);
    ClearTable(CompanyTable);
    ClearTable(CFileTable);
    ClearTable(MFileTable);
    ClearTable(JubelTable);
    ClearTable(TerminTable);
    ClearTable(AttestsTable);
}

} // namespace qelm
