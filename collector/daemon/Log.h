// One line per event of note on standard error ("tovufm-collector: ..."), whole lines even
// when several threads write (the journal keeps one entry per line).
#ifndef TOVUFM_COLLECTOR_LOG_H
#define TOVUFM_COLLECTOR_LOG_H

#include <string>

namespace collector
{

  void log_line (const std::string &text);

} // namespace collector

#endif
