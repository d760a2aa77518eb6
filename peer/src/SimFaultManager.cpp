#include "SimFaultManager.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "Serve.h"
#include "SimChannel.h"

namespace peer::sim
{
  namespace
  {

    using Lock = std::lock_guard<std::mutex>;

    // Case-sensitive substring test. A null or empty part places no restriction, which lets
    // callers hand over optional text parameters unchecked; text itself must not be null.
    bool contains (const char *text, const char *part)
    {
      return !part || !*part || std::strstr (text, part) != nullptr;
    }

    // Linear search in a CORBA sequence, where an empty list means no restriction rather than no
    // match.
    template <class Seq> bool listed (const Seq &list, CORBA::Long value)
    {
      // Without this early exit a caller who leaves the id list empty would get no alarms at all.
      if (list.length () == 0)
        return true;
      for (CORBA::ULong i = 0; i < list.length (); ++i)
        if (list[i] == value)
          return true;
      return false;
    }

    // Matches of a query, ordered by code2: '1' newest csn first, '2' most severe
    // level first, otherwise ascending csn. code3 '0' leaves cleared alarms out.
    std::vector<CORBA::Long> open_query (FaultStore &store, CORBA::Char code2, CORBA::Char code3,
                                         const Tovufm::QueryCond &cond, const char *fdn_part,
                                         const char *name_part, const Tovufm::LGSeq *alarm_ids)
    {
      // Holds csns rather than records, so a query kept in a session stays small and its pages
      // show each alarm as it is when the page is fetched.
      std::vector<CORBA::Long> csns;
      for (CORBA::Long csn : store.matching (cond))
        {
          // The csn has just come from matching() under the same lock, so the lookup needs no null
          // test.
          const SimAlarm &a = *store.alarm (csn);
          if (code3 == '0' && a.is_cleared ())
            continue;
          // fdn_part is looked for in the FDN and name_part in the alarm name; both must be found,
          // and null passes for either.
          if (!contains (a.record.FDN, fdn_part) || !contains (a.alarm_name.c_str (), name_part))
            continue;
          // A null alarm_ids comes from the plain queries. The EX variant passes a sequence, which
          // filters only when it has elements. The ids are compared with record.Id, the kind of
          // alarm, not with the csn.
          if (alarm_ids && !listed (*alarm_ids, a.record.Id))
            continue;
          csns.push_back (csn);
        }
      // Reversing gives newest first only because matching() is relied on to deliver ascending
      // csns; a change of its order would break this and the default order.
      if (code2 == '1')
        std::reverse (csns.begin (), csns.end ());
      // Levels are compared by character value, smallest first. The sort must be stable so that
      // alarms of equal level stay in ascending csn: levels 2, 1, 2 for csns 7, 8, 9 give 8, 7, 9.
      if (code2 == '2')
        std::stable_sort (csns.begin (), csns.end (), [&] (CORBA::Long x, CORBA::Long y) {
          return store.alarm (x)->record.Level < store.alarm (y)->record.Level;
        });
      return csns;
    }

    // The page of an open query from index `start`: up to `max` of its alarms that the
    // store still holds (one dropped since the query opened, as the store keeps at most
    // its limit, is passed over); `next` is the index after the last one looked at.
    template <class Seq, class Convert>
    CORBA::Long page (FaultStore &store, const std::vector<CORBA::Long> &csns, CORBA::Long start,
                      CORBA::Long max, Seq &out, CORBA::Long &next, Convert convert)
    {
      if (start < 0 || max <= 0)
        return kInvalidArgument;
      std::size_t at = std::min<std::size_t> (static_cast<std::size_t> (start), csns.size ());
      const std::size_t most = std::min<std::size_t> (
        csns.size () - at, static_cast<std::size_t> (std::min (max, kMaxPage)));
      out.length (static_cast<CORBA::ULong> (most));
      CORBA::ULong n = 0;
      for (; at < csns.size () && n < most; ++at)
        if (const SimAlarm *alarm = store.alarm (csns[at]))
          out[n++] = convert (*alarm);
      out.length (n);
      next = static_cast<CORBA::Long> (at);
      return kOk;
    }

    // Applies `change` to every listed alarm (restricted to the element ne_fdn when
    // it is not empty) and gathers the failures by code. Returns their number.
    template <class Change>
    CORBA::Long
    handle_alarms (FaultStore &store, const Tovufm::LGSeq &csns, const char *ne_fdn, Change change,
                   std::map<CORBA::Long, std::vector<CORBA::Long>> &failed)
    {
      // Alarms are handled one by one with no rollback: a failure neither stops the loop nor
      // undoes earlier changes. A csn listed twice is changed the first time and fails the second
      // time with kErrAlreadyInState, which counts as one failure.
      CORBA::Long failures = 0;
      for (CORBA::ULong i = 0; i < csns.length (); ++i)
        {
          SimAlarm *a = store.alarm (csns[i]);
          // Zero stands for success here and in the change functors, so an error code must never
          // be zero. Existence is tested first because the later branches dereference the alarm.
          CORBA::Long code = 0;
          if (!a)
            code = kErrNoSuchAlarm;
          else if (ne_fdn && *ne_fdn && std::strcmp (a->record.NE.NEFdn, ne_fdn) != 0)
            code = kErrOtherElement;
          else
            code = change (*a);
          if (code)
            {
              // The map groups csns under their code, in request order within each group, which is
              // the shape error_report needs.
              failed[code].push_back (csns[i]);
              ++failures;
            }
          else
            {
              // Only a real change is announced. The event is queued after the change so that it
              // is made from the new state, and under the lock the caller already holds.
              store.queue_event (*a);
            }
        }
      return failures;
    }

    // Turns the grouped failures into one entry per error code, in ascending code order. If csns 3
    // and 7 failed with one code and 9 with another, the report has two entries, with csnSeq
    // lengths 2 and 1. No failures give an empty report.
    void error_report (const std::map<CORBA::Long, std::vector<CORBA::Long>> &failed,
                       Tovufm::AlarmOperateErrInfoSeq &report_out)
    {
      Tovufm::AlarmOperateErrInfoSeq *report = &report_out;
      // CORBA sequences do not grow on assignment, so each length has to be set before its
      // elements are written.
      report->length (static_cast<CORBA::ULong> (failed.size ()));
      CORBA::ULong i = 0;
      for (const auto &[code, csns] : failed)
        {
          (*report)[i].errCode = code;
          (*report)[i].csnSeq.length (static_cast<CORBA::ULong> (csns.size ()));
          for (CORBA::ULong j = 0; j < csns.size (); ++j)
            (*report)[i].csnSeq[j] = csns[j];
          ++i;
        }
    }

    // Builds the change functor for handle_alarms. The user name is captured by value, so the
    // functor does not depend on the session's string staying alive.
    auto acknowledge (const std::string &user)
    {
      // The explicit return type is needed because the error constant and the literal 0 may have
      // different types, which a deduced lambda return type would not allow.
      return [user] (SimAlarm &a) -> CORBA::Long {
        // Refusing a second acknowledgement keeps the first operator and time from being
        // overwritten.
        if (a.is_acknowledged ())
          return kErrAlreadyInState;
        a.record.Confirm = '1';
        a.record.Operator = user.c_str ();
        a.acknowledged = std::time (nullptr);
        return 0;
      };
    }

    // Reverses acknowledge: the flag, the operator and the time are reset together so that they
    // never contradict each other. It needs no user, as none is recorded for this step.
    auto unacknowledge ()
    {
      return [] (SimAlarm &a) -> CORBA::Long {
        if (!a.is_acknowledged ())
          return kErrAlreadyInState;
        a.record.Confirm = '0';
        a.record.Operator = "";
        a.acknowledged = 0;
        return 0;
      };
    }

    // Same pattern as acknowledge, for the Restore flag with its own operator and time. Confirm is
    // left alone, so clearing an alarm does not acknowledge it.
    auto clear (const std::string &user)
    {
      return [user] (SimAlarm &a) -> CORBA::Long {
        if (a.is_cleared ())
          return kErrAlreadyInState;
        a.record.Restore = '1';
        a.record.ClearOperator = user.c_str ();
        a.cleared = std::time (nullptr);
        return 0;
      };
    }

    // checkCurrentNeAlarm and checkActiveNeAlarm: an alarm is current while it is
    // not cleared, active while it is current and not acknowledged.
    void check_alarms (FaultStore &store, const Tovufm::LGSeq &csns, const char *ne_fdn,
                       bool active, Tovufm::FailReasonSeq &reasons_out)
    {
      // Only reads the alarms, so no events are queued. Failures are listed one per csn in request
      // order, not grouped by code as in error_report.
      Tovufm::FailReasonSeq *reasons = &reasons_out;
      for (CORBA::ULong i = 0; i < csns.length (); ++i)
        {
          const SimAlarm *a = store.alarm (csns[i]);
          // The first failing test decides the code, so an alarm both cleared and acknowledged is
          // reported as kErrCleared even when active is set.
          CORBA::Long code = 0;
          if (!a)
            code = kErrNoSuchAlarm;
          else if (ne_fdn && *ne_fdn && std::strcmp (a->record.NE.NEFdn, ne_fdn) != 0)
            code = kErrOtherElement;
          else if (a->is_cleared ())
            code = kErrCleared;
          else if (active && a->is_acknowledged ())
            code = kErrAcknowledged;
          if (code)
            {
              // Appends one element: the old length is the index of the new one. The caller takes
              // the final length as its result, so the sequence must arrive empty.
              const CORBA::ULong n = reasons->length ();
              reasons->length (n + 1);
              (*reasons)[n].csn = csns[i];
              (*reasons)[n].errorCode = code;
            }
        }
    }

    // The statistics key of one StatItem field, in field order.
    std::string stat_key (const SimAlarm &a, int field)
    {
      const Tovufm::AlmRecord &r = a.record;
      // The case numbers are the positions in the flags array of statistics(); reordering one
      // without the other would group by the wrong field.
      switch (field)
        {
        case 0:
          return static_cast<const char *> (r.NE.NEFdn);
        case 1:
          return static_cast<const char *> (r.FDN);
        case 2:
          return std::to_string (r.NE.NEType);
        case 3:
          return a.alarm_name;
        // Level, Type and Category are single characters, so the key is a one-character string and
        // not the character's number.
        case 4:
          return std::string (1, static_cast<char> (r.Level));
        case 5:
          return std::string (1, static_cast<char> (r.Type));
        case 6:
          return std::string (1, static_cast<char> (r.Category));
        case 7:
          return status_text (a);
        case 8:
          return std::to_string (date_of (a.occurred));
        case 9:
          // Dropping the last four digits puts all alarms of an hour under one key: 134502 becomes
          // "13". There is no padding, so 90000 becomes "9", which sorts after "13" as text.
          return std::to_string (time_of (a.occurred) / 10000);
        case 10:
          return static_cast<const char *> (r.LinkFDN);
        // Reached for position 11, LinkType, the last of the twelve flags.
        default:
          return std::to_string (r.LinkType);
        }
    }

    // Counts the alarms that pass `filter` and `extra`, grouped by the StatItem
    // fields that hold '1' (the first four of them, in field order): row i of the
    // result is Item1s[i] .. Item4s[i] with the count Data[i].
    template <class Extra>
    void statistics (const FaultStore &store, const Tovufm::NBStatFilter &filter,
                     const Tovufm::StatItem &item, Extra extra, Tovufm::NBStatResult &result_out)
    {
      // Copied into an array so that a field can be addressed by number; the order must be the one
      // stat_key uses.
      const CORBA::Char flags[12] = { item.NEFDN,     item.FDN,        item.NEType,
                                      item.AlarmName, item.AlarmLevel, item.AlarmType,
                                      item.Category,  item.Status,     item.Day,
                                      item.Hour,      item.LinkFDN,    item.LinkType };
      // Flags after the fourth set one are ignored, since the result has four item columns. With
      // NEFDN, AlarmLevel and Hour set, fields is {0, 4, 9}: they fill Item1s to Item3s, and
      // Item4s stays empty.
      std::vector<int> fields;
      for (int f = 0; f < 12 && fields.size () < 4; ++f)
        if (flags[f] == '1')
          fields.push_back (f);
      // The map both counts and orders the rows, sorted as text by the first field, then the
      // second and so on.
      std::map<std::vector<std::string>, CORBA::Long> rows;
      for (const auto &entry : store.alarms)
        {
          const SimAlarm &a = entry.second;
          if (!store.matches (a, filter) || !extra (a))
            continue;
          std::vector<std::string> key;
          for (int f : fields)
            key.push_back (stat_key (a, f));
          // A new key starts at 0 before the increment. With no flag set every key is the same
          // empty vector, so the result is a single row with the total, or no row if no alarm
          // passes.
          ++rows[key];
        }
      Tovufm::NBStatResult *result = &result_out;
      // Pointers to the columns let the loops below pick one by the field's place in the key.
      Tovufm::ASSeq *columns[4] = { &result->Item1s, &result->Item2s, &result->Item3s,
                                    &result->Item4s };
      const auto n = static_cast<CORBA::ULong> (rows.size ());
      // Only columns in use get a length; each of them must be as long as Data, because row i is
      // read across all of them.
      for (std::size_t c = 0; c < fields.size (); ++c)
        columns[c]->length (n);
      result->Data.length (n);
      CORBA::ULong i = 0;
      for (const auto &[key, count] : rows)
        {
          for (std::size_t c = 0; c < key.size (); ++c)
            (*columns[c])[i] = key[c].c_str ();
          result->Data[i] = count;
          ++i;
        }
    }

  } // namespace

  // _duplicate takes a reference of its own, because the POA pointer passed in still belongs to
  // the caller.
  SimFaultManager::SimFaultManager (std::shared_ptr<FaultStore> store,
                                    PortableServer::POA_ptr suppliers)
    : store_ (std::move (store)), suppliers_ (PortableServer::POA::_duplicate (suppliers))
  {
  }

// Every operation runs under the store's lock and needs a logged-in Wsid;
// out values are set before anything can fail.
#define SIM_SESSION() \
  Lock lock (store_->mutex); \
  Session *session = store_->session (op_info); \
  if (!session) \
  return kNotLoggedIn

  // Answers in request order, one explanation for each requested pair, so element i of the result
  // belongs to element i of almInfos.
  CORBA::Long
  SimFaultManager::queryAlarmExp (const Tovufm::OpInfo &op_info, const Tovufm::AlmInfoSeq &almInfos,
                                  Tovufm::NBAlmExpSeq_out almExps)
  {
    return serve ("queryAlarmExp", [&] {
      // The sequence is allocated before the session check, because an out sequence has to be a
      // valid object even when the call returns kNotLoggedIn. The other operations with sequence
      // results follow the same order.
      almExps = new Tovufm::NBAlmExpSeq;
      SIM_SESSION ();
      almExps->length (almInfos.length ());
      for (CORBA::ULong i = 0; i < almInfos.length (); ++i)
        (*almExps)[i] = store_->explanation (almInfos[i].NEType, almInfos[i].AlmID);
      return kOk;
    });
  }

  CORBA::Long
  SimFaultManager::queryAlarmExpByTimeStamp (const Tovufm::OpInfo &op_info, CORBA::Long timeStamp,
                                             Tovufm::NBAlmExpSeq_out almExps)
  {
    return serve ("queryAlarmExpByTimeStamp", [&] {
      almExps = new Tovufm::NBAlmExpSeq;
      SIM_SESSION ();
      // Explanations whose knowledge was set at or after timeStamp (seconds since
      // 1970); a timeStamp of 0 or less asks for every alarm kind on every element type.
      std::vector<std::pair<CORBA::Long, CORBA::Long>> keys;
      // The full request builds its keys from fixed ranges, 5 types by 12 ids making 60
      // explanations, whether or not knowledge was set for them. New types or ids need these
      // bounds widened.
      if (timeStamp <= 0)
        {
          for (CORBA::Long ne_type = 1; ne_type <= 5; ++ne_type)
            for (CORBA::Long id = 1001; id <= 1012; ++id)
              keys.emplace_back (ne_type, id);
        }
      else
        {
          // Only pairs that setAlarmKnowledge has stored can appear here. The comparison includes
          // the given second, so a client that repeats its last time may get an entry again but
          // does not miss one.
          for (const auto &[key, known] : store_->knowledge)
            if (known.set_at >= timeStamp)
              keys.push_back (key);
        }
      almExps->length (static_cast<CORBA::ULong> (keys.size ()));
      for (CORBA::ULong i = 0; i < keys.size (); ++i)
        (*almExps)[i] = store_->explanation (keys[i].first, keys[i].second);
      return kOk;
    });
  }

  // Makes a reference without creating an object, as the suppliers' POA serves any id. The channel
  // depends on the Wsid alone, so repeated calls in a session name the same channel and share what
  // disconnectSupplier ends.
  CORBA::Long SimFaultManager::getAlarmSupplier (const Tovufm::OpInfo &op_info,
                                                 Tovufm::AlarmSupplier_out supplier)
  {
    return serve ("getAlarmSupplier", [&] {
      // Nil is the valid value for an object reference that could not be given, and it is what a
      // caller without a session receives.
      supplier = Tovufm::AlarmSupplier::_nil ();
      SIM_SESSION ();
      supplier = supplier_reference (suppliers_, session_channel (op_info.Wsid));
      return kOk;
    });
  }

  // Counts the alarms that pass the conditions; the three characters and the last two numbers have
  // no influence. Success returns that count instead of kOk.
  CORBA::Long
  SimFaultManager::queryAlarmToFile (const Tovufm::OpInfo &op_info, CORBA::Char, CORBA::Char,
                                     CORBA::Char, const Tovufm::CONDSeq &conditions,
                                     const char *text, CORBA::Long, CORBA::Long)
  {
    return serve ("queryAlarmToFile", [&] {
      SIM_SESSION ();
      // No file is written: a name from the network must not decide where the
      // server writes. The query is only remembered under that name.
      AlarmFilter filter;
      // The name is tested before the conditions are parsed, and nothing is remembered unless both
      // are usable.
      if (!text || !*text || !parse_conditions (conditions, filter))
        return kInvalidArgument;
      CORBA::Long matches = 0;
      for (const auto &entry : store_->alarms)
        matches += filter.accepts (entry.second.record) ? 1 : 0;
      // Reusing a name replaces the count stored under it, so one endQueryAlarmToFile is enough
      // for it.
      session->file_queries[text] = matches;
      return matches;
    });
  }

  // Forgets the remembered name, so ending the same query twice gives kNoSuchQuery the second
  // time. The null test is needed because a std::string key cannot be built from a null pointer.
  CORBA::Long SimFaultManager::endQueryAlarmToFile (const Tovufm::OpInfo &op_info, const char *text)
  {
    return serve ("endQueryAlarmToFile", [&] {
      SIM_SESSION ();
      return session->file_queries.erase (text ? text : "") ? kOk : kNoSuchQuery;
    });
  }

  // Clears the listed alarms of one element, or of all elements if neText is null or empty. The
  // result is the number of failed csns, which can exceed the length of errInfos because that has
  // one entry per code.
  CORBA::Long
  SimFaultManager::clearNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                 const char *neText, Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    return serve ("clearNeAlarm", [&] {
      errInfos = new Tovufm::AlarmOperateErrInfoSeq;
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      const CORBA::Long failures =
        handle_alarms (*store_, alarmCsns, neText, clear (session->user), failed);
      error_report (failed, *errInfos.ptr ());
      return failures;
    });
  }

  // There is no out value for the reasons, so failed is filled but dropped and the caller learns
  // only how many alarms could not be acknowledged.
  CORBA::Long
  SimFaultManager::acknowledgeNeAlarm (const Tovufm::OpInfo &op_info,
                                       const Tovufm::LGSeq &alarmCsns, const char *neText)
  {
    return serve ("acknowledgeNeAlarm", [&] {
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      return handle_alarms (*store_, alarmCsns, neText, acknowledge (session->user), failed);
    });
  }

  CORBA::Long
  SimFaultManager::deAcknowledgeNeAlarm (const Tovufm::OpInfo &op_info,
                                         const Tovufm::LGSeq &alarmCsns, const char *neText)
  {
    // The session serves only as the login check here, since unacknowledge records no user.
    return serve ("deAcknowledgeNeAlarm", [&] {
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      return handle_alarms (*store_, alarmCsns, neText, unacknowledge (), failed);
    });
  }

  // Returns how many csns failed the test, so zero means that all of them are current. An
  // acknowledged alarm that is not cleared passes here but fails in checkActiveNeAlarm.
  CORBA::Long
  SimFaultManager::checkCurrentNeAlarm (const Tovufm::OpInfo &op_info,
                                        const Tovufm::LGSeq &alarmCsns, const char *neText,
                                        Tovufm::FailReasonSeq_out failReasons)
  {
    return serve ("checkCurrentNeAlarm", [&] {
      failReasons = new Tovufm::FailReasonSeq;
      SIM_SESSION ();
      check_alarms (*store_, alarmCsns, neText, false, *failReasons.ptr ());
      return static_cast<CORBA::Long> (failReasons->length ());
    });
  }

  CORBA::Long
  SimFaultManager::checkActiveNeAlarm (const Tovufm::OpInfo &op_info,
                                       const Tovufm::LGSeq &alarmCsns, const char *neText,
                                       Tovufm::FailReasonSeq_out failReasons)
  {
    return serve ("checkActiveNeAlarm", [&] {
      failReasons = new Tovufm::FailReasonSeq;
      SIM_SESSION ();
      // The true adds the acknowledgement test to those of checkCurrentNeAlarm; everything else is
      // shared.
      check_alarms (*store_, alarmCsns, neText, true, *failReasons.ptr ());
      return static_cast<CORBA::Long> (failReasons->length ());
    });
  }

  CORBA::Long SimFaultManager::login (const Tovufm::OpInfo &op_info, const Tovufm::AlmEfdCond &)
  {
    return serve ("login", [&] {
      // Locks directly instead of using SIM_SESSION, which would refuse a caller who has no
      // session yet.
      Lock lock (store_->mutex);
      // A new login of the same Wsid starts a fresh session. The token is
      // neither kept nor shown.
      Session fresh;
      fresh.user = static_cast<const char *> (op_info.Username);
      // Replacing the whole entry drops the open queries, remembered file queries and batches of
      // an earlier login. The user name kept here is later written into alarms as operator and
      // into comments as author.
      store_->sessions[op_info.Wsid] = std::move (fresh);
      return kOk;
    });
  }

  // Erasing the session also discards all its queries and batches, so they need not be ended
  // first. The result of erase already tells whether there was a session. Comments, knowledge and
  // filter conditions live in the store and stay.
  CORBA::Long SimFaultManager::logout (const Tovufm::OpInfo &op_info)
  {
    return serve ("logout", [&] {
      Lock lock (store_->mutex);
      return store_->sessions.erase (op_info.Wsid) ? kOk : kNotLoggedIn;
    });
  }

  // The set of matches is fixed at this moment: alarms raised later do not join it. outNumber is
  // the total a client can page through.
  CORBA::Long
  SimFaultManager::startQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                    CORBA::Char code2, CORBA::Char code3,
                                    const Tovufm::QueryCond &query_cond, CORBA::Long &outNumber)
  {
    return serve ("startQueryAlarm", [&] {
      outNumber = 0;
      SIM_SESSION ();
      // code1 names the query within the session. Starting another with the same code1 replaces
      // the first, while different codes can be open side by side.
      auto &query = session->alarm_queries[static_cast<char> (code1)];
      query = open_query (*store_, code2, code3, query_cond, nullptr, nullptr, nullptr);
      outNumber = static_cast<CORBA::Long> (query.size ());
      return kOk;
    });
  }

  // Adds three filters to startQueryAlarm: exText1 as part of the FDN, exText2 as part of the
  // alarm name, exNumbers as a list of alarm ids. They combine with query_cond, and an empty one
  // does not restrict.
  CORBA::Long
  SimFaultManager::startQueryAlarmEX (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                      CORBA::Char code2, CORBA::Char code3,
                                      const Tovufm::QueryCond &query_cond, const char *exText1,
                                      const char *exText2, const Tovufm::LGSeq &exNumbers,
                                      CORBA::Long &outNumber)
  {
    return serve ("startQueryAlarmEX", [&] {
      outNumber = 0;
      SIM_SESSION ();
      auto &query = session->alarm_queries[static_cast<char> (code1)];
      query = open_query (*store_, code2, code3, query_cond, exText1, exText2, &exNumbers);
      outNumber = static_cast<CORBA::Long> (query.size ());
      return kOk;
    });
  }

  CORBA::Long SimFaultManager::getQueryAlarmData (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                                  CORBA::Long number1, CORBA::Long number2,
                                                  Tovufm::AlmRecordSeq_out almRecords,
                                                  Tovufm::BufferInfo &buffer_info)
  {
    return serve ("getQueryAlarmData", [&] {
      almRecords = new Tovufm::AlmRecordSeq;
      buffer_info.MaxCount = 0;
      buffer_info.Start = 0;
      SIM_SESSION ();
      auto it = session->alarm_queries.find (static_cast<char> (code));
      if (it == session->alarm_queries.end ())
        return kNoSuchQuery;
      buffer_info.MaxCount = static_cast<CORBA::Long> (it->second.size ());
      return page (*store_, it->second, number1, number2, *almRecords.ptr (), buffer_info.Start,
                   [] (const SimAlarm &alarm) { return alarm.record; });
    });
  }

  // Only queries from startQueryAlarm and startQueryAlarmEX end here; external ones have their own
  // map and end call.
  CORBA::Long SimFaultManager::endQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code)
  {
    return serve ("endQueryAlarm", [&] {
      SIM_SESSION ();
      return session->alarm_queries.erase (static_cast<char> (code)) ? kOk : kNoSuchQuery;
    });
  }

  CORBA::Long
  SimFaultManager::startExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                       CORBA::Char code2, CORBA::Char code3,
                                       const Tovufm::QueryCond &query_cond, CORBA::Long &outNumber)
  {
    return serve ("startExternalQuery", [&] {
      outNumber = 0;
      SIM_SESSION ();
      // A separate map from alarm_queries, so the same code1 can hold an ordinary and an external
      // query at once.
      auto &query = session->external_queries[static_cast<char> (code1)];
      query = open_query (*store_, code2, code3, query_cond, nullptr, nullptr, nullptr);
      outNumber = static_cast<CORBA::Long> (query.size ());
      return kOk;
    });
  }

  CORBA::Long
  SimFaultManager::getExternalQueryData (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                         CORBA::Long number1, CORBA::Long number2,
                                         Tovufm::ExternalAlarmRecordSeq_out externalRecords)
  {
    return serve ("getExternalQueryData", [&] {
      externalRecords = new Tovufm::ExternalAlarmRecordSeq;
      SIM_SESSION ();
      auto it = session->external_queries.find (static_cast<char> (code));
      if (it == session->external_queries.end ())
        return kNoSuchQuery;
      CORBA::Long next = 0;
      const CORBA::Long rc =
        page (*store_, it->second, number1, number2, *externalRecords.ptr (), next,
              [&] (const SimAlarm &alarm) { return store_->external (alarm); });
      // No BufferInfo here: the result is the number of matches after this page.
      return rc == kOk ? static_cast<CORBA::Long> (it->second.size ()) - next : rc;
    });
  }

  CORBA::Long SimFaultManager::endExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code)
  {
    return serve ("endExternalQuery", [&] {
      SIM_SESSION ();
      return session->external_queries.erase (static_cast<char> (code)) ? kOk : kNoSuchQuery;
    });
  }

  // Null for the element lifts the restriction of acknowledgeNeAlarm. Only the number of failures
  // is returned; confirmAlarm makes the same change and also reports the reasons.
  CORBA::Long
  SimFaultManager::acknowledgeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns)
  {
    return serve ("acknowledgeAlarm", [&] {
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      return handle_alarms (*store_, alarmCsns, nullptr, acknowledge (session->user), failed);
    });
  }

  // The same as clearNeAlarm without the restriction to one element.
  CORBA::Long
  SimFaultManager::clearAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                               Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    return serve ("clearAlarm", [&] {
      errInfos = new Tovufm::AlarmOperateErrInfoSeq;
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      const CORBA::Long failures =
        handle_alarms (*store_, alarmCsns, nullptr, clear (session->user), failed);
      error_report (failed, *errInfos.ptr ());
      return failures;
    });
  }

  CORBA::Long SimFaultManager::setAlarmKnowledge (const Tovufm::OpInfo &op_info,
                                                  const Tovufm::NBAlmKnowlgSeq &almKnowlgs)
  {
    return serve ("setAlarmKnowledge", [&] {
      SIM_SESSION ();
      // Each entry overwrites what was stored for its pair, so of two entries for the same pair in
      // one call the later wins. The time stored with it is what queryAlarmExpByTimeStamp
      // compares.
      for (CORBA::ULong i = 0; i < almKnowlgs.length (); ++i)
        store_->knowledge[{ almKnowlgs[i].Alm.NEType, almKnowlgs[i].Alm.AlmID }] =
          Knowledge{ static_cast<const char *> (almKnowlgs[i].Knowlg), std::time (nullptr) };
      return static_cast<CORBA::Long> (almKnowlgs.length ());
    });
  }

  // Unknown csns are skipped and counted, so positions in the result can differ from those in the
  // request: for 4, 99, 6 with 99 unknown, two records come back and the result is 1.
  CORBA::Long
  SimFaultManager::getAlmsByCsns (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                  Tovufm::AlmRecordSeq_out almRecords)
  {
    return serve ("getAlmsByCsns", [&] {
      almRecords = new Tovufm::AlmRecordSeq;
      SIM_SESSION ();
      CORBA::Long unknown = 0;
      for (CORBA::ULong i = 0; i < alarmCsns.length (); ++i)
        {
          const SimAlarm *a = store_->alarm (alarmCsns[i]);
          if (!a)
            {
              ++unknown;
              continue;
            }
          const CORBA::ULong n = almRecords->length ();
          almRecords->length (n + 1);
          (*almRecords)[n] = a->record;
        }
      return unknown;
    });
  }

  CORBA::Long SimFaultManager::statisticAlarm (const Tovufm::OpInfo &op_info,
                                               const Tovufm::NBStatFilter &statFilter,
                                               const Tovufm::StatItem &stat_item,
                                               Tovufm::NBStatResult_out statResult)
  {
    return serve ("statisticAlarm", [&] {
      statResult = new Tovufm::NBStatResult;
      SIM_SESSION ();
      // The extra test accepts every alarm, so statFilter alone decides what is counted.
      statistics (
        *store_, statFilter, stat_item, [] (const SimAlarm &) { return true; }, *statResult.ptr ());
      return kOk;
    });
  }

  CORBA::Long
  SimFaultManager::statisticAlarmEX (const Tovufm::OpInfo &op_info,
                                     const Tovufm::NBStatFilter &statFilter,
                                     const Tovufm::StatItem &stat_item, const char *exText1,
                                     const char *exText2, const Tovufm::LGSeq &exNumbers,
                                     Tovufm::NBStatResult_out statResult)
  {
    return serve ("statisticAlarmEX", [&] {
      statResult = new Tovufm::NBStatResult;
      SIM_SESSION ();
      statistics (
        *store_, statFilter, stat_item,
        [&] (const SimAlarm &a) {
          // The same three restrictions as in startQueryAlarmEX, applied on top of statFilter. The
          // lambda refers to the call's parameters, which is fine because statistics() uses it
          // only during this call.
          return contains (a.record.FDN, exText1) && contains (a.alarm_name.c_str (), exText2)
                 && listed (exNumbers, a.record.Id);
        },
        *statResult.ptr ());
      return kOk;
    });
  }

  // Acknowledges through the same functor as acknowledgeAlarm, so an alarm acknowledged by either
  // call fails in the other with kErrAlreadyInState.
  CORBA::Long
  SimFaultManager::confirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                 Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    return serve ("confirmAlarm", [&] {
      errInfos = new Tovufm::AlarmOperateErrInfoSeq;
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      const CORBA::Long failures =
        handle_alarms (*store_, alarmCsns, nullptr, acknowledge (session->user), failed);
      error_report (failed, *errInfos.ptr ());
      return failures;
    });
  }

  CORBA::Long
  SimFaultManager::unConfirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                   Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    return serve ("unConfirmAlarm", [&] {
      errInfos = new Tovufm::AlarmOperateErrInfoSeq;
      SIM_SESSION ();
      std::map<CORBA::Long, std::vector<CORBA::Long>> failed;
      // Failures arise for unknown csns and for alarms that are not acknowledged; the latter are
      // left as they are and cause no event.
      const CORBA::Long failures =
        handle_alarms (*store_, alarmCsns, nullptr, unacknowledge (), failed);
      error_report (failed, *errInfos.ptr ());
      return failures;
    });
  }

  // number1 is the csn of the alarm, and an alarm holds at most one comment.
  CORBA::Long
  SimFaultManager::addNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                      CORBA::Long number2, const char *comment)
  {
    return serve ("addNBAlarmComment", [&] {
      SIM_SESSION ();
      if (!store_->alarm (number1))
        return kNoSuchObject;
      // An existing comment is not overwritten, so its text and author survive; changing it takes
      // updateNBAlarmComment.
      if (store_->comments.count (number1))
        return kAlreadyExists;
      store_->comments[number1] = Comment{ number2, comment ? comment : "", session->user };
      return kOk;
    });
  }

  CORBA::Long
  SimFaultManager::getNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                      CORBA::Long, CORBA::Long &outNumber,
                                      CORBA::String_out outText1, CORBA::String_out outText2)
  {
    return serve ("getNBAlarmComment", [&] {
      outNumber = 0;
      // Both strings get a value before the session check, since a null string cannot be returned
      // as an out value.
      outText1 = CORBA::string_dup ("");
      outText2 = CORBA::string_dup ("");
      SIM_SESSION ();
      // Looks only among the comments, so an unknown alarm and an alarm without a comment give the
      // same kNoSuchObject.
      auto it = store_->comments.find (number1);
      if (it == store_->comments.end ())
        return kNoSuchObject;
      outNumber = it->second.number;
      // omniORB's String_out does not free what it held when assigned.
      CORBA::string_free (outText1.ptr ());
      outText1 = CORBA::string_dup (it->second.text.c_str ());
      CORBA::string_free (outText2.ptr ());
      outText2 = CORBA::string_dup (it->second.author.c_str ());
      return kOk;
    });
  }

  CORBA::Long
  SimFaultManager::updateNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                         CORBA::Long number2, const char *comment)
  {
    return serve ("updateNBAlarmComment", [&] {
      SIM_SESSION ();
      auto it = store_->comments.find (number1);
      if (it == store_->comments.end ())
        return kNoSuchObject;
      // Replaces number, text and author together, so the comment is afterwards attributed to
      // whoever updated it last.
      it->second = Comment{ number2, comment ? comment : "", session->user };
      return kOk;
    });
  }

  // Only records that the batch number is open in this session; other operations do not look at
  // it. Another session can use the same number.
  CORBA::Long SimFaultManager::startBatchOperation (const Tovufm::OpInfo &op_info,
                                                    CORBA::Long number1, CORBA::Long, CORBA::Long)
  {
    return serve ("startBatchOperation", [&] {
      SIM_SESSION ();
      // insert leaves the set unchanged and reports false for a number already in it, so one call
      // both tests and adds.
      return session->batches.insert (number1).second ? kOk : kAlreadyExists;
    });
  }

  CORBA::Long SimFaultManager::endBatchOperation (const Tovufm::OpInfo &op_info,
                                                  CORBA::Long number1, CORBA::Long)
  {
    return serve ("endBatchOperation", [&] {
      SIM_SESSION ();
      return session->batches.erase (number1) ? kOk : kNoSuchObject;
    });
  }

  CORBA::Long
  SimFaultManager::filtrateConditionOperation (const Tovufm::OpInfo &op_info, CORBA::Long number,
                                               const Tovufm::FilterCondSeq &filterConds,
                                               Tovufm::stCommonFailInfoSeq_out failInfos)
  {
    return serve ("filtrateConditionOperation", [&] {
      failInfos = new Tovufm::stCommonFailInfoSeq;
      SIM_SESSION ();
      // number: 1 add, 2 modify, 3 delete. A failure names the FilterID, with
      // reason 1 (exists already) or 2 (no such condition).
      if (number < 1 || number > 3)
        return kInvalidArgument;
      // The conditions belong to the store, not to the session, so a change made by one client is
      // seen by all and outlives a logout.
      auto &stored = store_->filter_conditions;
      // Entries are applied in order and independently; a failure does not undo the ones before
      // it. Adding the same new FilterID twice in one call stores the first and reports the second
      // with reason 1.
      for (CORBA::ULong i = 0; i < filterConds.length (); ++i)
        {
          const Tovufm::FilterCond &cond = filterConds[i];
          // Looked up afresh for each entry, so it takes earlier entries of the same call into
          // account.
          const bool exists = stored.count (cond.FilterID) > 0;
          CORBA::Long reason = 0;
          if (number == 1)
            {
              if (exists)
                reason = 1;
              else
                stored[cond.FilterID] = cond;
            }
          else if (!exists)
            {
              // Modify and delete share this test, so neither creates a condition as a side
              // effect.
              reason = 2;
            }
          else if (number == 2)
            {
              stored[cond.FilterID] = cond;
            }
          else
            {
              stored.erase (cond.FilterID);
            }
          if (reason)
            {
              const CORBA::ULong n = failInfos->length ();
              failInfos->length (n + 1);
              (*failInfos)[n].reason = reason;
              (*failInfos)[n].strObject = std::to_string (cond.FilterID).c_str ();
            }
        }
      // The number of failures; the entries that worked are not listed.
      return static_cast<CORBA::Long> (failInfos->length ());
    });
  }

  CORBA::Long SimFaultManager::queryFiltrateCondition (const Tovufm::OpInfo &op_info, CORBA::Char,
                                                       const Tovufm::StrSeq &texts,
                                                       Tovufm::FilterCondSeq_out filterConds)
  {
    return serve ("queryFiltrateCondition", [&] {
      filterConds = new Tovufm::FilterCondSeq;
      SIM_SESSION ();
      // Every stored condition, or with texts those with a Param of a listed name.
      auto named = [&] (const Tovufm::FilterCond &cond) {
        // An empty list of names selects everything, in line with the other optional filters.
        if (texts.length () == 0)
          return true;
        // Names must be equal in full and in case, not just contained. One matching Param is
        // enough, and returning at once keeps a condition with several matches from being listed
        // twice.
        for (CORBA::ULong p = 0; p < cond.FilterRule.length (); ++p)
          for (CORBA::ULong t = 0; t < texts.length (); ++t)
            if (std::strcmp (cond.FilterRule[p].name, texts[t]) == 0)
              return true;
        return false;
      };
      // Copies conditions in the order of their FilterID keys in the store. An empty result is
      // still kOk.
      for (const auto &[id, cond] : store_->filter_conditions)
        {
          if (!named (cond))
            continue;
          const CORBA::ULong n = filterConds->length ();
          filterConds->length (n + 1);
          (*filterConds)[n] = cond;
        }
      return kOk;
    });
  }

#undef SIM_SESSION

} // namespace peer::sim
