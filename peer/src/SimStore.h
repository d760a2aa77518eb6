// Sim mode: the in-memory state of a small fault manager (alarms, sessions,
// open queries, comments, knowledge, filter conditions, pending events).
// One mutex guards it all; every servant call holds it for its whole body.
#ifndef TOVUFM_PEER_SIM_STORE_H
#define TOVUFM_PEER_SIM_STORE_H

#include <Tovufm.hh>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace peer::sim
{

  // Results of the fault-manager operations.
  constexpr CORBA::Long kOk = 0;
  constexpr CORBA::Long kNotLoggedIn = -1;
  constexpr CORBA::Long kInvalidArgument = -2;
  constexpr CORBA::Long kNoSuchQuery = -3;
  constexpr CORBA::Long kNoSuchObject = -4;
  constexpr CORBA::Long kAlreadyExists = -5;

  // Per-alarm codes in the failure reports.
  constexpr CORBA::Long kErrNoSuchAlarm = 1;
  constexpr CORBA::Long kErrAlreadyInState = 2;
  constexpr CORBA::Long kErrOtherElement = 3;
  constexpr CORBA::Long kErrCleared = 4;
  constexpr CORBA::Long kErrAcknowledged = 5;

  // Most records one getQueryAlarmData or getExternalQueryData page returns.
  constexpr CORBA::Long kMaxPage = 5000;

  struct SimAlarm
  {
    Tovufm::AlmRecord record; // Restore '1' = cleared, Confirm '1' = acknowledged
    std::string alarm_name, mo_name, ne_name;
    std::time_t occurred = 0, acknowledged = 0, cleared = 0;

    bool is_cleared () const { return record.Restore == '1'; }
    bool is_acknowledged () const { return record.Confirm == '1'; }
  };

  struct Comment
  {
    CORBA::Long number = 0;
    std::string text, author;
  };

  struct Session
  {
    std::string user;
    std::map<char, std::vector<CORBA::Long>> alarm_queries, external_queries; // matching csns
    std::map<std::string, CORBA::Long> file_queries;                          // name -> matches
    std::set<CORBA::Long> batches;
  };

  // True when `fdn` is `base` or lies below it: whole relative names only, so
  // "NE=1" takes "NE=1" and "NE=1,Shelf=1" but not "NE=10". An empty base takes all.
  bool fdn_within (const char *fdn, const char *base);

  // Condition strings of AlarmSupplier::subscribe and queryAlarmToFile:
  // "Level=1,2", "Category=2", "Type=1", "NEType=3,4", "FDN=NE=7" (that element
  // and what lies below it; several FDN entries add up). Each key given
  // restricts; the rest accept all.
  struct AlarmFilter
  {
    std::string levels, categories, types;
    std::set<CORBA::Long> ne_types;
    std::vector<std::string> fdn_prefixes;
    bool accepts (const Tovufm::AlmRecord &record) const;
  };
  // False when a condition has an unknown key or no '='.
  bool parse_conditions (const Tovufm::CONDSeq &conditions, AlarmFilter &filter);

  struct Knowledge
  {
    std::string text;
    std::time_t set_at = 0;
  };

  // Most alarms the store holds: raising more drops the oldest.
  constexpr std::size_t kMaxAlarms = 1000000;

  class FaultStore
  {
  public:
    explicit FaultStore (CORBA::ULong alarm_count);

    std::mutex mutex;
    // Signalled (under `mutex`) when an event is queued.
    std::condition_variable events_queued;

    // Sessions are keyed by OpInfo.Wsid.
    std::map<CORBA::Long, Session> sessions;
    Session *session (const Tovufm::OpInfo &op_info);

    std::map<CORBA::Long, SimAlarm> alarms; // by Csn
    SimAlarm *alarm (CORBA::Long csn);
    // Raises a new alarm on a generated element and queues its event. Its
    // strExtParam[1] is {"raisedAt", seconds since 1970 with microseconds}, so a
    // consumer can tell how long the alarm took to reach it.
    SimAlarm &raise_new_alarm ();

    std::map<CORBA::Long, Comment> comments;                            // by Csn
    std::map<std::pair<CORBA::Long, CORBA::Long>, Knowledge> knowledge; // (NEType, Id)
    std::map<CORBA::Long, Tovufm::FilterCond> filter_conditions;        // by FilterID

    // Events for the push channel, taken by the supplier's pusher. Up to
    // `limit` wait to be taken (the oldest go first, as nobody listened).
    void queue_event (const SimAlarm &alarm);
    bool has_events () const { return !events_.empty (); }
    std::vector<Tovufm::AlarmEvent> take_events ();
    void set_event_limit (std::size_t limit) { event_limit_ = limit; }
    // Most alarms held (at most kMaxAlarms): raising more drops the oldest.
    void set_alarm_limit (std::size_t limit) { alarm_limit_ = limit; }

    // The state a restart keeps (alarms, counters, comments, knowledge, filter
    // conditions; not sessions or events), in a versioned CDR encoding.
    // read_state replaces what the store holds; it throws CORBA::MARSHAL on
    // octets it does not understand. See SimState.h for the file.
    void write_state (cdrMemoryStream &out) const;
    void read_state (cdrMemoryStream &in);

    std::vector<CORBA::Long> matching (const Tovufm::QueryCond &cond) const;
    bool matches (const SimAlarm &alarm, const Tovufm::NBStatFilter &filter) const;

    Tovufm::ExternalAlarmRecord external (const SimAlarm &alarm) const;
    Tovufm::NBAlmExp explanation (CORBA::Long ne_type, CORBA::Long alarm_id) const;

  private:
    SimAlarm generate (CORBA::Long csn, std::time_t occurred);

    CORBA::Long next_csn_ = 1;
    CORBA::Long next_event_id_ = 1;
    unsigned long long random_state_ = 0x5eed5eedull;
    std::deque<Tovufm::AlarmEvent> events_;
    std::size_t event_limit_ = 1000;
    std::size_t alarm_limit_ = kMaxAlarms;
  };

  // "yyyymmdd" and "hhmmss" as longs, in UTC.
  CORBA::Long date_of (std::time_t t);
  CORBA::Long time_of (std::time_t t);
  std::time_t time_from (CORBA::Long date, CORBA::Long time);

  // The state text of an alarm for statistics: "active", "cleared", with
  // ",acknowledged" appended when acknowledged.
  std::string status_text (const SimAlarm &alarm);

} // namespace peer::sim

#endif
