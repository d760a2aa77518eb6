#include "SimStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace peer::sim
{
  namespace
  {

    struct AlarmKind
    {
      CORBA::Long id;
      const char *name;
      char category; // '1' equipment, '2' communication, '3' processing, '4' environment
      char type;     // '1' fault, '2' event, '3' threshold crossing
      char level;    // '1' critical, '2' major, '3' minor, '4' warning
    };

    // Ids must be unique, because kind_of returns the first match. generate draws an index modulo
    // the table's size, so adding a row changes which alarms a given random state produces.
    constexpr AlarmKind kKinds[] = {
      { 1001, "Loss of signal", '2', '1', '1' },
      { 1002, "Board offline", '1', '1', '1' },
      { 1003, "High temperature", '4', '1', '2' },
      { 1004, "Fan failure", '1', '1', '2' },
      { 1005, "Power supply fault", '1', '1', '1' },
      { 1006, "Link down", '2', '1', '2' },
      { 1007, "CPU overload", '3', '3', '3' },
      { 1008, "Memory usage high", '3', '3', '3' },
      { 1009, "Clock unlocked", '2', '1', '2' },
      { 1010, "Door open", '4', '2', '4' },
      { 1011, "Configuration changed", '3', '2', '4' },
      { 1012, "Bit error rate high", '2', '3', '3' },
    };
    // Elements are numbered 1 to 40. Type, site and link are all computed from the number, so they
    // stay the same for an element across its alarms.
    constexpr CORBA::Long kElements = 40;

    // Returns null for an id outside the table; explanation relies on that to answer for unknown
    // alarms.
    const AlarmKind *kind_of (CORBA::Long id)
    {
      for (const auto &k : kKinds)
        if (k.id == id)
          return &k;
      return nullptr;
    }

    // An empty list accepts everything, so a condition the client leaves out does not restrict.
    // in_longs, in_strings and in_alarm_ids keep the same rule.
    bool in_chars (const Tovufm::CHSeq &list, CORBA::Char c)
    {
      if (list.length () == 0)
        return true;
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        if (list[i] == c)
          return true;
      return false;
    }

    template <class Seq> bool in_longs (const Seq &list, CORBA::Long v)
    {
      if (list.length () == 0)
        return true;
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        if (list[i] == v)
          return true;
      return false;
    }

    // Compares whole strings; for names that should also take what lies below them, fdn_within is
    // used instead.
    template <class Seq> bool in_strings (const Seq &list, const char *s)
    {
      if (list.length () == 0)
        return true;
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        if (std::string (list[i]) == s)
          return true;
      return false;
    }

    bool in_alarm_ids (const Tovufm::AlmInfoSeq &list, const SimAlarm &a)
    {
      if (list.length () == 0)
        return true;
      // Both numbers must match within one entry: a list of (1, 1001) and (2, 1002) does not take
      // alarm 1002 of type 1.
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        if (list[i].NEType == a.record.NE.NEType && list[i].AlmID == a.record.Id)
          return true;
      return false;
    }

    // Status chars: '1' active, '2' cleared, '3' acknowledged, '4' unacknowledged.
    // Within the clearing pair and within the acknowledgement pair any listed one
    // matches; both pairs must match.
    bool status_matches (const Tovufm::CHSeq &list, const SimAlarm &a)
    {
      // For example '1' and '4' take alarms that are active and unacknowledged, while '1' and '2'
      // together take either clearing state. A pair with nothing listed does not restrict, and
      // other chars are ignored.
      bool clear_listed = false, clear_ok = false, ack_listed = false, ack_ok = false;
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        {
          switch (list[i])
            {
            case '1':
              clear_listed = true;
              clear_ok |= !a.is_cleared ();
              break;
            case '2':
              clear_listed = true;
              clear_ok |= a.is_cleared ();
              break;
            case '3':
              ack_listed = true;
              ack_ok |= a.is_acknowledged ();
              break;
            case '4':
              ack_listed = true;
              ack_ok |= !a.is_acknowledged ();
              break;
            default:
              break;
            }
        }
      return (!clear_listed || clear_ok) && (!ack_listed || ack_ok);
    }

    // lTimeType 0: no window; 1 occurrence, 2 acknowledgement, 3 clearing. A zero
    // start or end date leaves that side open.
    bool in_window (const SimAlarm &a, CORBA::Long type, CORBA::Long start_date,
                    CORBA::Long start_time, CORBA::Long end_date, CORBA::Long end_time)
    {
      std::time_t t = 0;
      switch (type)
        {
        case 0:
          return true;
        case 1:
          t = a.occurred;
          break;
        case 2:
          t = a.acknowledged;
          break;
        case 3:
          t = a.cleared;
          break;
        default:
          return false;
        }
      // Zero means it has not happened: an alarm never acknowledged is outside any acknowledgement
      // window, even one open on both sides.
      if (t == 0)
        return false;
      // Both limits are inclusive. A time without its date is ignored, as only the date decides
      // whether a side is open.
      if (start_date != 0 && t < time_from (start_date, start_time))
        return false;
      if (end_date != 0 && t > time_from (end_date, end_time))
        return false;
      return true;
    }

  } // namespace

  bool fdn_within (const char *fdn, const char *base)
  {
    // Equal first n chars mean `fdn` has at least n of them, so reading fdn[n] below stays within
    // the string or on its terminator. An empty base takes every name, and testing n == 0 first
    // keeps base[n - 1] in range. A base ending in a comma, such as "NE=1,", already ends on a
    // name boundary.
    const std::size_t n = std::strlen (base);
    if (std::strncmp (fdn, base, n) != 0)
      return false;
    // A whole relative name: "NE=1" takes "NE=1" and "NE=1,Shelf=1", never "NE=10".
    return n == 0 || fdn[n] == '\0' || fdn[n] == ',' || base[n - 1] == ',';
  }

  // Packs the UTC date as decimal digits: 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 =
  // 20240305. tm counts years from 1900 and months from 0, hence the two corrections.
  CORBA::Long date_of (std::time_t t)
  {
    std::tm tm{};
    gmtime_r (&t, &tm);
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
  }

  // Same packing for the UTC time of day: 09:07:03 becomes 90703, without a leading zero.
  CORBA::Long time_of (std::time_t t)
  {
    std::tm tm{};
    gmtime_r (&t, &tm);
    return tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec;
  }

  // The inverse of date_of and time_of, also in UTC. From 20240305 it takes year 2024, month
  // 202403 % 100 = 3 and day 5. timegm normalises fields out of range, so 20240230 becomes 1 March
  // 2024.
  std::time_t time_from (CORBA::Long date, CORBA::Long time)
  {
    std::tm tm{};
    tm.tm_year = date / 10000 - 1900;
    tm.tm_mon = date / 100 % 100 - 1;
    tm.tm_mday = date % 100;
    tm.tm_hour = time / 10000;
    tm.tm_min = time / 100 % 100;
    tm.tm_sec = time % 100;
    return timegm (&tm);
  }

  // All the criteria must hold, while within one criterion a single listed value is enough. Level,
  // category and type are kept as strings of single chars, so "12" means '1' or '2'.
  bool AlarmFilter::accepts (const Tovufm::AlmRecord &r) const
  {
    auto listed = [] (const std::string &list, CORBA::Char c) {
      return list.empty () || list.find (static_cast<char> (c)) != std::string::npos;
    };
    if (!listed (levels, r.Level) || !listed (categories, r.Category) || !listed (types, r.Type))
      return false;
    if (!ne_types.empty () && !ne_types.count (r.NE.NEType))
      return false;
    if (fdn_prefixes.empty ())
      return true;
    for (const auto &p : fdn_prefixes)
      if (fdn_within (r.FDN, p.c_str ()))
        return true;
    return false;
  }

  // Reads conditions of the form "Key=value" and adds them to `filter`; repeated keys accumulate.
  // On false the filter may already hold the earlier conditions, so the caller must not use it.
  bool parse_conditions (const Tovufm::CONDSeq &conditions, AlarmFilter &filter)
  {
    for (CORBA::ULong i = 0; i < conditions.length (); ++i)
      {
        const std::string c = static_cast<const char *> (conditions[i]);
        // Splits at the first '=', because an FDN value contains more of them: "FDN=NE=1,Shelf=1"
        // gives the value "NE=1,Shelf=1".
        const auto eq = c.find ('=');
        if (eq == std::string::npos)
          return false;
        const std::string key = c.substr (0, eq), value = c.substr (eq + 1);
        // Drops the commas, so "Level=1,2" appends "12". An empty value appends nothing and so
        // sets no restriction.
        auto chars = [&] (std::string &into) {
          for (char ch : value)
            if (ch != ',')
              into += ch;
        };
        if (key == "Level")
          {
            chars (filter.levels);
          }
        else if (key == "Category")
          {
            chars (filter.categories);
          }
        else if (key == "Type")
          {
            chars (filter.types);
          }
        else if (key == "NEType")
          {
            std::size_t pos = 0;
            while (pos < value.size ())
              {
                const auto comma = value.find (',', pos);
                const std::string item =
                  value.substr (pos, comma == std::string::npos ? std::string::npos : comma - pos);
                char *end = nullptr;
                const long n = std::strtol (item.c_str (), &end, 10);
                // Refuses an empty item, as in "3,,4", and one with anything after the digits, as
                // in "3x". A single trailing comma passes, because the loop ends there.
                if (item.empty () || *end)
                  return false;
                filter.ne_types.insert (static_cast<CORBA::Long> (n));
                if (comma == std::string::npos)
                  break;
                pos = comma + 1;
              }
          }
        else if (key == "FDN")
          {
            // Commas belong to the name, so one condition gives one prefix; several prefixes need
            // several FDN conditions.
            filter.fdn_prefixes.push_back (value);
          }
        else
          {
            return false;
          }
      }
    return true;
  }

  std::string status_text (const SimAlarm &a)
  {
    std::string s = a.is_cleared () ? "cleared" : "active";
    if (a.is_acknowledged ())
      s += ",acknowledged";
    return s;
  }

  FaultStore::FaultStore (CORBA::ULong alarm_count)
  {
    const std::time_t now = std::time (nullptr);
    for (CORBA::ULong i = 0; i < alarm_count; ++i)
      {
        // The unsigned arithmetic wraps on overflow, which the generator relies on. The upper bits
        // are used because the low bits of such a generator repeat after short periods.
        random_state_ = random_state_ * 6364136223846793005ull + 1442695040888963407ull;
        // Places the alarm anywhere in the last 30 days, so serial numbers do not follow the order
        // of occurrence here. No events are queued for these alarms.
        const std::time_t occurred =
          now - static_cast<std::time_t> ((random_state_ >> 33) % (30 * 86400));
        SimAlarm a = generate (next_csn_++, occurred);
        const CORBA::Long csn = a.record.Csn;
        alarms.emplace (csn, std::move (a));
      }
  }

  // Draws the parts of an alarm from random_state_ in a fixed order; moving or adding a draw
  // changes every alarm after it. write_state saves the state, so a restarted simulator goes on
  // with the same sequence.
  SimAlarm FaultStore::generate (CORBA::Long csn, std::time_t occurred)
  {
    auto next = [this] (unsigned long long bound) {
      random_state_ = random_state_ * 6364136223846793005ull + 1442695040888963407ull;
      // The shift leaves 31 bits, so a draw fits a CORBA::Long and is never negative; the modulo
      // brings it to 0 up to bound - 1.
      return static_cast<CORBA::Long> ((random_state_ >> 33) % bound);
    };
    const CORBA::Long element = 1 + next (kElements);
    const AlarmKind &kind = kKinds[next (sizeof kKinds / sizeof kKinds[0])];
    const CORBA::Long board = 1 + next (8), port = 1 + next (16);
    const std::string ne_fdn = "NE=" + std::to_string (element);

    SimAlarm a;
    Tovufm::AlmRecord &r = a.record;
    r.Csn = csn;
    r.Category = kind.category;
    // Assigning a const char * to a CORBA string member copies it, so the temporary std::string
    // may go at the end of the statement.
    r.FDN = (ne_fdn + ",Shelf=1,Board=" + std::to_string (board) + ",Port=" + std::to_string (port))
              .c_str ();
    // Gives types 1 to 5: element 7 gets 1 + 7 % 5 = 3.
    r.NE.NEType = 1 + element % 5;
    r.NE.NEFdn = ne_fdn.c_str ();
    r.DevCsn = csn * 7 + element;
    r.Id = kind.id;
    r.Type = kind.type;
    r.Level = kind.level;
    r.Restore = '0';
    r.Confirm = '0';
    r.Operator = "";
    r.Paras.length (2);
    r.Paras[0] = board;
    r.Paras[1] = port;
    r.ExtendInfo = ("board " + std::to_string (board) + " port " + std::to_string (port)).c_str ();
    const bool link = kind.category == '2';
    // Links form a ring: element 7 is linked to 8, and the last one, 40, to 40 % 40 + 1 = 1. Only
    // the communication category '2' has a link; the others get an empty name and type 0.
    r.LinkFDN =
      link ? ("Link=" + std::to_string (element) + "-" + std::to_string (element % kElements + 1))
               .c_str ()
           : "";
    r.LinkType = link ? 1 + element % 3 : 0;
    // Alarm 1006 gets a reason from 10060 to 10062.
    r.ReasonId = kind.id * 10 + next (3);
    r.ClearOperator = "";
    r.intExtParam.length (1);
    r.intExtParam[0].length (3);
    r.intExtParam[0][0] = 1;
    r.intExtParam[0][1] = board;
    r.intExtParam[0][2] = port;
    r.strExtParam.length (1);
    r.strExtParam[0].length (2);
    r.strExtParam[0][0] = "site";
    r.strExtParam[0][1] = ("Site-" + std::to_string (element % 5 + 1)).c_str ();

    a.alarm_name = kind.name;
    a.mo_name = "Board " + std::to_string (board) + " Port " + std::to_string (port);
    a.ne_name = "Node-" + std::to_string (element);
    a.occurred = occurred;
    // Some alarms of the past are already handled.
    const std::time_t now = std::time (nullptr);
    // About three in ten alarms are acknowledged and, by a separate draw below, two in ten
    // cleared, so one can be both. The draw stands first in the condition so that it is used up
    // whatever the alarm's age.
    if (next (10) < 3 && occurred < now - 60)
      {
        r.Confirm = '1';
        r.Operator = "noc-operator";
        // Lies after the occurrence and not after now: for an alarm 100 seconds old the draw is 0
        // to 99, so the result is 1 to 100 seconds after it. The age test above keeps the bound
        // from being zero.
        a.acknowledged = occurred + 1 + next (static_cast<unsigned long long> (now - occurred));
      }
    if (next (10) < 2 && occurred < now - 60)
      {
        r.Restore = '1';
        r.ClearOperator = "auto";
        a.cleared = occurred + 1 + next (static_cast<unsigned long long> (now - occurred));
      }
    return a;
  }

  Session *FaultStore::session (const Tovufm::OpInfo &op_info)
  {
    auto it = sessions.find (op_info.Wsid);
    return it == sessions.end () ? nullptr : &it->second;
  }

  // Points at the stored alarm itself, so changes through it are kept. The pointer is dead once
  // raise_new_alarm drops that alarm or read_state replaces the map.
  SimAlarm *FaultStore::alarm (CORBA::Long csn)
  {
    auto it = alarms.find (csn);
    return it == alarms.end () ? nullptr : &it->second;
  }

  SimAlarm &FaultStore::raise_new_alarm ()
  {
    const CORBA::Long csn = next_csn_++;
    SimAlarm &a = alarms.emplace (csn, generate (csn, std::time (nullptr))).first->second;
    // A new alarm is neither acknowledged nor cleared yet.
    a.record.Confirm = '0';
    a.record.Restore = '0';
    a.record.Operator = "";
    a.record.ClearOperator = "";
    a.acknowledged = a.cleared = 0;
    const auto since_epoch = std::chrono::system_clock::now ().time_since_epoch ();
    const long long micros =
      std::chrono::duration_cast<std::chrono::microseconds> (since_epoch).count ();
    char raised_at[32];
    std::snprintf (raised_at, sizeof raised_at, "%lld.%06lld", micros / 1000000, micros % 1000000);
    a.record.strExtParam.length (2);
    a.record.strExtParam[1].length (2);
    a.record.strExtParam[1][0] = "raisedAt";
    a.record.strExtParam[1][1] = static_cast<const char *> (raised_at); // copied, not adopted
    queue_event (a);
    while (alarms.size () > alarm_limit_)
      alarms.erase (alarms.begin ());
    return a;
  }

  void FaultStore::queue_event (const SimAlarm &alarm)
  {
    Tovufm::AlarmEvent event;
    event.eventId = next_event_id_++;
    event.alarm = alarm.record;
    events_.push_back (event);
    // Without a reader the oldest events are dropped. Their ids are not reused, so a reader can
    // see a gap.
    while (events_.size () > event_limit_)
      events_.pop_front ();
    events_queued.notify_all ();
  }

  // Hands over the waiting events, oldest first, and empties the queue, so each event is taken
  // once.
  std::vector<Tovufm::AlarmEvent> FaultStore::take_events ()
  {
    std::vector<Tovufm::AlarmEvent> taken (events_.begin (), events_.end ());
    events_.clear ();
    return taken;
  }

  // Returns serial numbers in ascending order, following the map. They are copies, so an alarm may
  // be gone by the time its number is looked up again.
  std::vector<CORBA::Long> FaultStore::matching (const Tovufm::QueryCond &c) const
  {
    std::vector<CORBA::Long> csns;
    for (const auto &[csn, a] : alarms)
      {
        const Tovufm::AlmRecord &r = a.record;
        if (!in_chars (c.Category, r.Category) || !in_chars (c.AlarmTypes, r.Type)
            || !in_chars (c.AlarmLevels, r.Level) || !status_matches (c.Status, a)
            || !in_alarm_ids (c.Alms, a)
            || !in_window (a, c.lTimeType, c.StartDate, c.StartTime, c.EndDate, c.EndTime))
          continue;
        if (c.FDNs.length () > 0)
          {
            bool found = false;
            // Each entry pairs a name with its own list of alarm ids, and both must fit in the
            // same entry; an empty id list takes any alarm at or below that name.
            for (CORBA::ULong i = 0; i < c.FDNs.length () && !found; ++i)
              found = fdn_within (r.FDN, c.FDNs[i].FDN) && in_longs (c.FDNs[i].AlmId, r.Id);
            if (!found)
              continue;
          }
        csns.push_back (csn);
      }
    return csns;
  }

  bool FaultStore::matches (const SimAlarm &a, const Tovufm::NBStatFilter &f) const
  {
    const Tovufm::AlmRecord &r = a.record;
    if (!in_window (a, f.lTimeType, f.StartDate, f.StartTime, f.EndDate, f.EndTime))
      return false;
    // NEFDNs and LinkFDNs need the exact name, while FDNs below also takes names under the listed
    // one.
    if (!in_strings (f.NEFDNs, r.NE.NEFdn) || !in_longs (f.NETypes, r.NE.NEType)
        || !in_alarm_ids (f.AlarmIDs, a) || !in_chars (f.Categorys, r.Category)
        || !in_chars (f.AlarmTypes, r.Type) || !in_chars (f.AlarmLevels, r.Level)
        || !status_matches (f.Status, a) || !in_strings (f.LinkFDNs, r.LinkFDN)
        || !in_longs (f.LinkTypes, r.LinkType))
      return false;
    if (f.FDNs.length () > 0)
      {
        bool found = false;
        for (CORBA::ULong i = 0; i < f.FDNs.length () && !found; ++i)
          found = fdn_within (r.FDN, f.FDNs[i]);
        if (!found)
          return false;
      }
    return true;
  }

  Tovufm::ExternalAlarmRecord FaultStore::external (const SimAlarm &a) const
  {
    const Tovufm::AlmRecord &r = a.record;
    Tovufm::ExternalAlarmRecord e;
    e.csn = r.Csn;
    e.category = r.Category;
    e.fdn = r.FDN;
    e.moName = a.mo_name.c_str ();
    e.neType = r.NE.NEType;
    e.neFdn = r.NE.NEFdn;
    e.neName = a.ne_name.c_str ();
    e.devCsn = r.DevCsn;
    e.id = r.Id;
    e.alarmName = a.alarm_name.c_str ();
    e.type = r.Type;
    e.level = r.Level;
    e.isCleared = a.is_cleared () ? '1' : '0';
    e.isAcked = a.is_acknowledged () ? '1' : '0';
    // The element's clock reports the event, the server stamps it a second later.
    auto stamp = [] (std::time_t t, CORBA::Long &date, CORBA::Long &time, CORBA::Long &zone,
                     CORBA::Long &dst) {
      // An unset time has to give 0 and 0; date_of would turn it into 19700101. The zone fields
      // are 0 because the dates are in UTC.
      date = t ? date_of (t) : 0;
      time = t ? time_of (t) : 0;
      zone = 0;
      dst = 0;
    };
    stamp (a.occurred, e.lNEOccurDate, e.lNEOccurTime, e.lNEOtTimeZone, e.lNEOtDSTOffset);
    // The test for zero keeps an unset time unset, where adding a second would make it 1 and thus
    // a date in 1970.
    stamp (a.occurred ? a.occurred + 1 : 0, e.lSvrOccurDate, e.lSvrOccurTime, e.lSvrOtTimeZone,
           e.lSvrOtDSTOffset);
    stamp (a.acknowledged, e.lNEAckDate, e.lNEAckTime, e.lNEAtTimeZone, e.lNEAtDSTOffset);
    stamp (a.acknowledged, e.lSvrAckDate, e.lSvrAckTime, e.lSvrAtTimeZone, e.lSvrAtDSTOffset);
    stamp (a.cleared, e.lNEClearDate, e.lNEClearTime, e.lNECtTimeZone, e.lNECtDSTOffset);
    stamp (a.cleared ? a.cleared + 1 : 0, e.lSvrClearDate, e.lSvrClearTime, e.lSvrCtTimeZone,
           e.lSvrCtDSTOffset);
    e.operatorName = r.Operator;
    e.ClearOperatorName = r.ClearOperator;
    e.paras = r.Paras;
    e.extendInfo = r.ExtendInfo;
    return e;
  }

  Tovufm::NBAlmExp FaultStore::explanation (CORBA::Long ne_type, CORBA::Long alarm_id) const
  {
    const AlarmKind *kind = kind_of (alarm_id);
    Tovufm::NBAlmExp x;
    x.Alm.NEType = ne_type;
    x.Alm.AlmID = alarm_id;
    x.Category = kind ? kind->category : '0';
    x.Level = kind ? kind->level : '0';
    x.Type = kind ? kind->type : '0';
    x.AlmName = kind ? kind->name : "unknown alarm";
    x.LinkType = kind && kind->category == '2' ? 1 : 0;
    x.ReasonType = 1;
    // An unknown id is still answered, with '0' codes and no reasons.
    if (!kind)
      return x;
    const auto known = knowledge.find ({ ne_type, alarm_id });
    // Two generated reasons, and a third when knowledge is stored for exactly this pair of type
    // and id.
    x.Reasons.length (known == knowledge.end () ? 2 : 3);
    for (CORBA::ULong i = 0; i < 2; ++i)
      {
        Tovufm::NBReason &reason = x.Reasons[i];
        reason.ExpTimeStamp = 0;
        reason.OperationType = 'S';
        // Alarm 1001 gets reasons 10010 and 10011; stored knowledge takes 10019, clear of both.
        reason.ReasonId = alarm_id * 10 + static_cast<CORBA::Long> (i);
        reason.Exp =
          (std::string (kind->name) + (i == 0 ? ": hardware cause" : ": configuration cause"))
            .c_str ();
        reason.Advice = i == 0 ? "Check the board and replace it if the alarm persists."
                               : "Check the element's configuration.";
        reason.Format = "text";
        reason.Meaning = (std::string ("The element reports ") + kind->name + ".").c_str ();
      }
    if (known != knowledge.end ())
      {
        Tovufm::NBReason &reason = x.Reasons[2];
        reason.ExpTimeStamp = static_cast<CORBA::Long> (known->second.set_at);
        reason.OperationType = 'K';
        reason.ReasonId = alarm_id * 10 + 9;
        reason.Exp = known->second.text.c_str ();
        reason.Advice = "";
        reason.Format = "text";
        reason.Meaning = "Operator knowledge";
      }
    return x;
  }

} // namespace peer::sim
