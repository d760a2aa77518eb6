// The JSON Lines sink started again on the file of a collector killed after a flush but before
// its position was saved: the events the file ends with are not written twice, and a line
// the crash left half written is cut off and written whole.
#include <fstream>

#include <gtest/gtest.h>

#include "JsonLinesSink.h"
#include "StateFile.h"

namespace
{
  using collector::Event;

  Event event (std::int64_t seq)
  {
    Event e;
    e.seq = seq;
    e.time = 1700000000123;
    e.server = "north";
    e.kind = "push";
    e.csn = static_cast<std::int32_t> (seq + 10);
    e.has_event_id = true;
    e.event_id = static_cast<std::int32_t> (seq);
    e.record = "{\"Csn\":" + std::to_string (seq + 10) + "}";
    return e;
  }

  std::string lines (std::int64_t from, std::int64_t to)
  {
    std::string out;
    for (auto seq = from; seq <= to; ++seq)
      out += collector::event_json (event (seq)) + '\n';
    return out;
  }

  TEST (CollectorJsonLinesResume, WhatTheFileEndsWithIsNotWrittenAgain)
  {
    struct Case
    {
      const char *name;
      std::string before; // the file as the killed collector left it
    };
    const std::string half = lines (4, 4).substr (0, 20);
    const Case cases[] = {
      { "whole lines", lines (1, 4) },
      { "a half line after whole ones", lines (1, 3) + half },
      { "only a half line", half },
      { "empty", "" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.name);
        collector_test::TempDir dir;
        const auto path = dir.file ("events.jsonl");
        std::ofstream (path, std::ios::binary) << c.before;
        // The position saved before the kill lags behind what the file holds.
        const std::int64_t saved = c.before.size () > half.size () ? 2 : 0;
        collector::JsonLinesSink sink (path);
        // The feeder delivers again from the saved position.
        std::vector<Event> again;
        for (auto seq = saved + 1; seq <= 6; ++seq)
          again.push_back (event (seq));
        sink.deliver (again);
        EXPECT_EQ (collector_test::slurp (path), lines (1, 6));
      }
  }

} // namespace
