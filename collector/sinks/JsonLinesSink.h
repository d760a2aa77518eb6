// Events as JSON Lines, to standard output ("-") or appended to a file that reopen () (on
// SIGHUP, for logrotate) opens anew. Each batch is flushed before it counts as delivered.
// A collector killed after the flush but before the position was saved writes that batch
// again on its next start: what a file already ends with is not written twice, and a line a
// crash left half written is cut off before the next.
#ifndef TOVUFM_COLLECTOR_JSON_LINES_SINK_H
#define TOVUFM_COLLECTOR_JSON_LINES_SINK_H

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Sink.h"

namespace collector
{

  class JsonLinesSink : public Sink
  {
  public:
    /// Opens @a path ("-": standard output); SinkError when it cannot.
    explicit JsonLinesSink (std::string path);
    ~JsonLinesSink () override;

    std::string name () const override { return "jsonl"; }
    void deliver (const std::vector<Event> &events) override;
    void reopen () override { reopen_ = true; }

  private:
    void open ();
    void close ();
    /// Cuts off a half-written last line of a regular file at path_ and notes the seq of its
    /// last whole one.
    void resume_after_last_line ();

    const std::string path_;
    std::FILE *file_ = nullptr;
    std::int64_t written_ = 0; // the highest seq the file is known to hold
    std::string buffer_;       // the lines of one batch
    std::atomic<bool> reopen_{ false };
  };

} // namespace collector

#endif
