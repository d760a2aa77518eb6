// The streamed table of the client: rows held only up to the window, then written as they
// come; a later, wider cell widens its column from its row on and never cuts a cell.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Table.h"

namespace
{

  TEST (StreamedTable, RowsAreWrittenOnceTheWindowIsFull)
  {
    std::ostringstream out;
    client::StreamedTable table (out, { "Csn", "FDN" }, true, 2);
    table.add ({ "1", "NE=1" });
    EXPECT_EQ (out.str (), ""); // still sizing the columns
    table.add ({ "2", "NE=22" });
    EXPECT_EQ (out.str (), "Csn  FDN\n1    NE=1\n2    NE=22\n");
    table.add ({ "12345", "NE=3" });
    EXPECT_EQ (out.str (), "Csn  FDN\n1    NE=1\n2    NE=22\n12345  NE=3\n");
    table.add ({ "4", "NE=4" });
    table.finish ();
    EXPECT_EQ (out.str (), "Csn  FDN\n1    NE=1\n2    NE=22\n12345  NE=3\n4      NE=4\n");
  }

  TEST (StreamedTable, ShortTablesAreAlignedWholeAndEmptyOnesSaySo)
  {
    std::ostringstream out;
    client::StreamedTable table (out, { "csn", "errorCode" }, true);
    table.add ({ "7", "4" });
    table.add ({ "1234", "" });
    table.finish ();
    EXPECT_EQ (out.str (), "csn   errorCode\n7     4\n1234\n");

    std::ostringstream none, bare;
    client::StreamedTable empty (none, { "csn" }, true);
    empty.finish ();
    EXPECT_EQ (none.str (), "csn\n(none)\n");
    client::StreamedTable headless (bare, { "csn" }, false);
    headless.finish ();
    EXPECT_EQ (bare.str (), "");
  }

} // namespace
