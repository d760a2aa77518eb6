// The conditions of queries, statistics and login, built from options. Empty lists select
// everything; what the chars mean is the server's (the simulator's meaning is in --help).
#ifndef TOVUFM_CLIENT_CONDITIONS_H
#define TOVUFM_CLIENT_CONDITIONS_H

#include <string>
#include <vector>

#include "Arguments.h"
#include "TovufmC.h"
#include "Value.h"

namespace client
{

  /// Options of QueryCond (query) and of the EX variants' extra filters.
  const std::vector<OptionSpec> &query_condition_options ();
  /// Options of NBStatFilter and StatItem (stats).
  const std::vector<OptionSpec> &statistics_options ();
  /// Options of AlmEfdCond (login).
  const std::vector<OptionSpec> &login_condition_options ();

  Tovufm::QueryCond make_query_cond (const ParsedArgs &args);
  Tovufm::NBStatFilter make_stat_filter (const ParsedArgs &args);
  /// The StatItem with '1' in each field named by --by (default AlarmLevel), '0' elsewhere;
  /// @a fields receives the chosen names in field order.
  Tovufm::StatItem make_stat_item (const ParsedArgs &args, std::vector<std::string> &fields);
  Tovufm::AlmEfdCond make_efd_cond (const ParsedArgs &args);

  /// The EX filters: --fdn-contains, --name-contains, --alarm-number. True when any is given.
  struct ExFilters
  {
    std::string text1;     // exText1
    std::string text2;     // exText2
    Tovufm::LGSeq numbers; // exNumbers
    bool given = false;
  };
  ExFilters make_ex_filters (const ParsedArgs &args);

  /// Alarm serial numbers from positional words ("12", "12,13"; "-" reads them from standard
  /// input, separated by white space or commas). At least one, unless they come from
  /// standard input: an empty input gives none, for a job that has nothing left to do.
  Tovufm::LGSeq alarm_csns (const std::vector<std::string> &words);

  /// "NETYPE:ALMID" as an AlmInfo.
  Tovufm::AlmInfo alarm_identity (const std::string &text, const std::string &what);

  /// The document form of a LGSeq.
  Value csn_list (const Tovufm::LGSeq &csns);

} // namespace client

#endif
