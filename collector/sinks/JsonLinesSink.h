// Events as JSON Lines, to standard output ("-") or appended to a file that reopen () (on
// SIGHUP, for logrotate) opens anew. Each batch is flushed before it counts as delivered.
#ifndef TOVUFM_COLLECTOR_JSON_LINES_SINK_H
#define TOVUFM_COLLECTOR_JSON_LINES_SINK_H

#include <atomic>
#include <cstdio>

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

    const std::string path_;
    std::FILE *file_ = nullptr;
    std::atomic<bool> reopen_{ false };
  };

} // namespace collector

#endif
