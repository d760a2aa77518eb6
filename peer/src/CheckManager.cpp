/*
 * Answers the manager's operations from fixtures instead of real alarm data. Each operation checks
 * its opInfo first, then its other inputs in turn, then produces its outputs and a result, using
 * paths built from the operation and parameter names. Special values in Wsid can trigger a control
 * action or ask for a nil supplier, and a record count in the two data queries selects how many
 * records come back. Those counted answers are lent from a cache, the only state the operations
 * here change.
 */
#include "CheckManager.h"

#include "Paths.h"
#include "Serve.h"

namespace peer
{
  namespace
  {

    using omni_fixture::check;
    using peer_fixture::field;

    // Tells getAlarmSupplier which reference to hand out; the other operations ignore it.
    enum class WsidUse
    {
      Fixture,
      NilSupplier
    };

    // Checks opInfo, first applying a control value in Wsid. Returns what Wsid asked.
    WsidUse
    check_op_info (const Tovufm::OpInfo &op_info, const char *op, bool nil_supplier_allowed = false)
    {
      const std::string path = in_path (op, "opInfo");
      // This runs before any checking, so a control value takes effect even when another field of
      // opInfo turns out to be wrong.
      const bool control = apply_control_value (op_info.Wsid);
      // Where the caller does not allow it, the nil-supplier value gets no special treatment and
      // is checked like any other Wsid.
      const bool nil = nil_supplier_allowed && op_info.Wsid == peer_fixture::kNilSupplierWsid;
      if (control || nil)
        {
          // A special Wsid cannot also hold its fixture value, so the check runs on a copy with
          // that value put in. The remaining fields are still checked exactly as they were
          // received.
          Tovufm::OpInfo copy (op_info);
          copy.Wsid = peer_fixture::fixture_long (field (path, "Wsid"));
          check (copy, path);
        }
      else
        {
          check (op_info, path);
        }
      return nil ? WsidUse::NilSupplier : WsidUse::Fixture;
    }

    // Both ends are included, so 0 is a valid request for an empty sequence. Ruling out negative
    // numbers matters because the count is later converted to an unsigned type, where -1 would
    // become 4294967295.
    bool is_record_count (CORBA::Long number)
    {
      return number >= 0 && number <= peer_fixture::kMaxRequestedRecords;
    }

  } // namespace

  // Returns a sequence of count records, building it on the first request and reusing it
  // afterwards. The cache key is the count alone, so the path of the first call decides the
  // content; callers sharing one cache must pass the same path. Nothing here removes entries, and
  // the lent views depend on that.
  template <class Seq>
  Seq *RecordCache::lend (std::map<CORBA::ULong, std::unique_ptr<Seq>> &cache, CORBA::ULong count,
                          const std::string &path)
  {
    // The lock is held while the records are built, so two simultaneous requests for one count
    // cannot both build them. It also covers both caches, so a long build delays requests for the
    // other record type.
    std::lock_guard<std::mutex> lock (mutex_);
    auto it = cache.find (count);
    if (it == cache.end ())
      {
        auto seq = std::make_unique<Seq> ();
        // The length must be set before elements are indexed. For a count of 0 the loop is skipped
        // and an empty sequence is cached.
        seq->length (count);
        omni_fixture::Maker make;
        // Each record is made from its own indexed path. A count of 3 uses indexes 0 to 2; a later
        // count of 5 builds a separate sequence whose first three records use those same paths.
        for (CORBA::ULong i = 0; i < count; ++i)
          make ((*seq)[i], peer_fixture::at (path, i));
        it = cache.emplace (count, std::move (seq)).first;
      }
    // A view on the cached buffer: omniORB marshals it and frees only the view.
    Seq &cached = *it->second;
    // The final false turns release off, so deleting the view leaves the records with the cache.
    // The view must not outlive the RecordCache, and nobody may write through it, because later
    // calls with the same count share the buffer. The receiver owns the view object itself.
    return new Seq (
      count, count,
      const_cast<typename std::remove_pointer<decltype (cached.get_buffer ())>::type *> (
        cached.get_buffer ()),
      false);
  }

  // Each distinct count keeps its own full set of records in memory, so callers are expected to
  // limit the count first, as is_record_count does.
  Tovufm::AlmRecordSeq *RecordCache::alm_records (CORBA::ULong count, const std::string &path)
  {
    return lend (alm_, count, path);
  }

  // Works like alm_records but on a separate map, so equal counts of the two record types never
  // collide.
  Tovufm::ExternalAlarmRecordSeq *
  RecordCache::external_records (CORBA::ULong count, const std::string &path)
  {
    return lend (external_, count, path);
  }

  // The constructor only borrows its argument, so it duplicates the reference for supplier_ to
  // own.
  CheckManager::CheckManager (Tovufm::AlarmSupplier_ptr supplier)
    : supplier_ (Tovufm::AlarmSupplier::_duplicate (supplier))
  {
  }

  // The pattern the operations below follow. Outputs are assigned after the input checks, so an
  // exception from a check leaves them unset. The lambda captures the parameters by reference,
  // which requires serve to run it before this method returns.
  CORBA::Long
  CheckManager::queryAlarmExp (const Tovufm::OpInfo &op_info, const Tovufm::AlmInfoSeq &almInfos,
                               Tovufm::NBAlmExpSeq_out almExps)
  {
    static const char op[] = "queryAlarmExp";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (almInfos, op, "almInfos");
      // A variable-length out parameter is returned as a heap object that the receiver frees,
      // which is why make_out supplies a pointer here.
      almExps = make_out<Tovufm::NBAlmExpSeq> (op, "almExps");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::queryAlarmExpByTimeStamp (const Tovufm::OpInfo &op_info, CORBA::Long timeStamp,
                                          Tovufm::NBAlmExpSeq_out almExps)
  {
    static const char op[] = "queryAlarmExpByTimeStamp";
    return serve (op, [&] {
      check_op_info (op_info, op);
      // The time stamp is checked like any other number; the clock is not consulted and the answer
      // is not filtered by it.
      check_in (timeStamp, op, "timeStamp");
      almExps = make_out<Tovufm::NBAlmExpSeq> (op, "almExps");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::getAlarmSupplier (const Tovufm::OpInfo &op_info, Tovufm::AlarmSupplier_out supplier)
  {
    static const char op[] = "getAlarmSupplier";
    return serve (op, [&] {
      // This is the one call that permits the nil-supplier value.
      const WsidUse use = check_op_info (op_info, op, true);
      // An out reference is released by its receiver, so supplier_ is duplicated and the manager
      // keeps its own. Without that, the first call would give away the manager's reference. The
      // result value is the same in both cases, so a caller has to inspect the reference itself.
      supplier = use == WsidUse::NilSupplier ? Tovufm::AlarmSupplier::_nil ()
                                             : Tovufm::AlarmSupplier::_duplicate (supplier_);
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::queryAlarmToFile (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                              CORBA::Char code2, CORBA::Char code3,
                                              const Tovufm::CONDSeq &conditions, const char *text,
                                              CORBA::Long number1, CORBA::Long number2)
  {
    static const char op[] = "queryAlarmToFile";
    return serve (op, [&] {
      check_op_info (op_info, op);
      // The three codes share one type, so each is checked under its own name; a swapped pair
      // shows up only if their fixtures differ.
      check_in (code1, op, "code1");
      check_in (code2, op, "code2");
      check_in (code3, op, "code3");
      check_in (conditions, op, "conditions");
      // Strings go through check_in_string because they arrive as bare char pointers. No file is
      // written.
      check_in_string (text, op, "text");
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::endQueryAlarmToFile (const Tovufm::OpInfo &op_info, const char *text)
  {
    static const char op[] = "endQueryAlarmToFile";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in_string (text, op, "text");
      return fixture_result (op);
    });
  }

  // The per-alarm errors come from the fixture and do not depend on which alarm numbers were sent.
  CORBA::Long
  CheckManager::clearNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                              const char *neText, Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    static const char op[] = "clearNeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      check_in_string (neText, op, "neText");
      errInfos = make_out<Tovufm::AlarmOperateErrInfoSeq> (op, "errInfos");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::acknowledgeNeAlarm (const Tovufm::OpInfo &op_info,
                                                const Tovufm::LGSeq &alarmCsns, const char *neText)
  {
    static const char op[] = "acknowledgeNeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      check_in_string (neText, op, "neText");
      return fixture_result (op);
    });
  }

  // Nothing is remembered between calls, so this does not need an earlier acknowledgeNeAlarm.
  CORBA::Long
  CheckManager::deAcknowledgeNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                      const char *neText)
  {
    static const char op[] = "deAcknowledgeNeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      check_in_string (neText, op, "neText");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::checkCurrentNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                     const char *neText, Tovufm::FailReasonSeq_out failReasons)
  {
    static const char op[] = "checkCurrentNeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      check_in_string (neText, op, "neText");
      failReasons = make_out<Tovufm::FailReasonSeq> (op, "failReasons");
      return fixture_result (op);
    });
  }

  // Has the same shape as checkCurrentNeAlarm; only op differs, and it keeps the paths of the two
  // operations apart.
  CORBA::Long
  CheckManager::checkActiveNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                    const char *neText, Tovufm::FailReasonSeq_out failReasons)
  {
    static const char op[] = "checkActiveNeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      check_in_string (neText, op, "neText");
      failReasons = make_out<Tovufm::FailReasonSeq> (op, "failReasons");
      return fixture_result (op);
    });
  }

  // No session is created: the other operations work without a login, and logout does not look for
  // one.
  CORBA::Long CheckManager::login (const Tovufm::OpInfo &op_info, const Tovufm::AlmEfdCond &efdCond)
  {
    static const char op[] = "login";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (efdCond, op, "efdCond");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::logout (const Tovufm::OpInfo &op_info)
  {
    static const char op[] = "logout";
    return serve (op, [&] {
      check_op_info (op_info, op);
      return fixture_result (op);
    });
  }

  // No query is opened. The number returned is a fixture, and getQueryAlarmData can be called
  // without this step.
  CORBA::Long
  CheckManager::startQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                 CORBA::Char code2, CORBA::Char code3,
                                 const Tovufm::QueryCond &query_cond, CORBA::Long &outNumber)
  {
    static const char op[] = "startQueryAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code1, op, "code1");
      check_in (code2, op, "code2");
      check_in (code3, op, "code3");
      // The path uses "queryCond", not the C++ parameter name. These strings determine the fixture
      // path, so renaming a parameter must not change them.
      check_in (query_cond, op, "queryCond");
      outNumber = make_out_value<CORBA::Long> (op, "outNumber");
      return fixture_result (op);
    });
  }

  // The extra arguments are checked in addition to those of startQueryAlarm, but under this
  // operation's own name, so the shared parameters have separate paths here.
  CORBA::Long
  CheckManager::startQueryAlarmEX (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                   CORBA::Char code2, CORBA::Char code3,
                                   const Tovufm::QueryCond &query_cond, const char *exText1,
                                   const char *exText2, const Tovufm::LGSeq &exNumbers,
                                   CORBA::Long &outNumber)
  {
    static const char op[] = "startQueryAlarmEX";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code1, op, "code1");
      check_in (code2, op, "code2");
      check_in (code3, op, "code3");
      check_in (query_cond, op, "queryCond");
      check_in_string (exText1, op, "exText1");
      check_in_string (exText2, op, "exText2");
      check_in (exNumbers, op, "exNumbers");
      outNumber = make_out_value<CORBA::Long> (op, "outNumber");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::getQueryAlarmData (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                               CORBA::Long number1, CORBA::Long number2,
                                               Tovufm::AlmRecordSeq_out almRecords,
                                               Tovufm::BufferInfo &buffer_info)
  {
    static const char op[] = "getQueryAlarmData";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code, op, "code");
      // number1 has two roles. From 0 up to the maximum it is a record count and is not compared
      // with a fixture; outside that range it is checked as an ordinary argument. A fixture value
      // inside the range would therefore be taken as a count too.
      const bool counted = is_record_count (number1);
      if (!counted)
        check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      // With number1 = 3 the caller gets records 0 to 2 from the cache; with -1 it gets the normal
      // fixture sequence, provided number1 passed its check. The range test above also keeps the
      // conversion to unsigned from wrapping. Either way the receiver frees the returned sequence
      // object.
      almRecords = counted ? records_.alm_records (number1, out_path (op, "almRecords"))
                           : make_out<Tovufm::AlmRecordSeq> (op, "almRecords");
      // BufferInfo is an out parameter passed by plain reference, so it is filled by value. Its
      // content does not follow the requested count.
      buffer_info = make_out_value<Tovufm::BufferInfo> (op, "bufferInfo");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::endQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code)
  {
    static const char op[] = "endQueryAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code, op, "code");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::startExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code1,
                                    CORBA::Char code2, CORBA::Char code3,
                                    const Tovufm::QueryCond &query_cond, CORBA::Long &outNumber)
  {
    static const char op[] = "startExternalQuery";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code1, op, "code1");
      check_in (code2, op, "code2");
      check_in (code3, op, "code3");
      check_in (query_cond, op, "queryCond");
      outNumber = make_out_value<CORBA::Long> (op, "outNumber");
      return fixture_result (op);
    });
  }

  // Applies the count rule of getQueryAlarmData to external records, and has no buffer information
  // to return.
  CORBA::Long
  CheckManager::getExternalQueryData (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                      CORBA::Long number1, CORBA::Long number2,
                                      Tovufm::ExternalAlarmRecordSeq_out externalRecords)
  {
    static const char op[] = "getExternalQueryData";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code, op, "code");
      const bool counted = is_record_count (number1);
      if (!counted)
        check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      // An accepted count of 0 still goes through the cache and returns an empty sequence, not a
      // null pointer.
      externalRecords = counted
                          ? records_.external_records (number1, out_path (op, "externalRecords"))
                          : make_out<Tovufm::ExternalAlarmRecordSeq> (op, "externalRecords");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::endExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code)
  {
    static const char op[] = "endExternalQuery";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code, op, "code");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::acknowledgeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns)
  {
    static const char op[] = "acknowledgeAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      return fixture_result (op);
    });
  }

  // No alarm changes state, so repeating the call with the same input gives the same errors and
  // result.
  CORBA::Long
  CheckManager::clearAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                            Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    static const char op[] = "clearAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      errInfos = make_out<Tovufm::AlarmOperateErrInfoSeq> (op, "errInfos");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::setAlarmKnowledge (const Tovufm::OpInfo &op_info,
                                               const Tovufm::NBAlmKnowlgSeq &almKnowlgs)
  {
    static const char op[] = "setAlarmKnowledge";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (almKnowlgs, op, "almKnowlgs");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::getAlmsByCsns (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                               Tovufm::AlmRecordSeq_out almRecords)
  {
    static const char op[] = "getAlmsByCsns";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      almRecords = make_out<Tovufm::AlmRecordSeq> (op, "almRecords");
      return fixture_result (op);
    });
  }

  // The statistics are not computed from the filter or the item; both are only checked before the
  // fixture result is built.
  CORBA::Long CheckManager::statisticAlarm (const Tovufm::OpInfo &op_info,
                                            const Tovufm::NBStatFilter &statFilter,
                                            const Tovufm::StatItem &stat_item,
                                            Tovufm::NBStatResult_out statResult)
  {
    static const char op[] = "statisticAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (statFilter, op, "statFilter");
      check_in (stat_item, op, "statItem");
      statResult = make_out<Tovufm::NBStatResult> (op, "statResult");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::statisticAlarmEX (const Tovufm::OpInfo &op_info,
                                  const Tovufm::NBStatFilter &statFilter,
                                  const Tovufm::StatItem &stat_item, const char *exText1,
                                  const char *exText2, const Tovufm::LGSeq &exNumbers,
                                  Tovufm::NBStatResult_out statResult)
  {
    static const char op[] = "statisticAlarmEX";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (statFilter, op, "statFilter");
      check_in (stat_item, op, "statItem");
      check_in_string (exText1, op, "exText1");
      check_in_string (exText2, op, "exText2");
      check_in (exNumbers, op, "exNumbers");
      statResult = make_out<Tovufm::NBStatResult> (op, "statResult");
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::confirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                              Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    static const char op[] = "confirmAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      errInfos = make_out<Tovufm::AlarmOperateErrInfoSeq> (op, "errInfos");
      return fixture_result (op);
    });
  }

  // Does not undo confirmAlarm, since neither call stores anything; its errors come from this
  // operation's own path.
  CORBA::Long
  CheckManager::unConfirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                Tovufm::AlarmOperateErrInfoSeq_out errInfos)
  {
    static const char op[] = "unConfirmAlarm";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (alarmCsns, op, "alarmCsns");
      errInfos = make_out<Tovufm::AlarmOperateErrInfoSeq> (op, "errInfos");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::addNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                               CORBA::Long number2, const char *comment)
  {
    static const char op[] = "addNBAlarmComment";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      check_in_string (comment, op, "comment");
      return fixture_result (op);
    });
  }

  // Returns fixture texts, not what addNBAlarmComment or updateNBAlarmComment received, because
  // those only check their text.
  CORBA::Long
  CheckManager::getNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                   CORBA::Long number2, CORBA::Long &outNumber,
                                   CORBA::String_out outText1, CORBA::String_out outText2)
  {
    static const char op[] = "getNBAlarmComment";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      outNumber = make_out_value<CORBA::Long> (op, "outNumber");
      // The receiver frees out strings with CORBA::string_free, so each must be a separately
      // allocated CORBA string. A pointer into a std::string or a literal would not do.
      outText1 = omni_fixture::fixture_cstring (out_path (op, "outText1"));
      outText2 = omni_fixture::fixture_cstring (out_path (op, "outText2"));
      return fixture_result (op);
    });
  }

  CORBA::Long
  CheckManager::updateNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                      CORBA::Long number2, const char *comment)
  {
    static const char op[] = "updateNBAlarmComment";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      check_in_string (comment, op, "comment");
      return fixture_result (op);
    });
  }

  // The batch is not tracked, so endBatchOperation accepts a call without a matching start.
  CORBA::Long CheckManager::startBatchOperation (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                                 CORBA::Long number2, CORBA::Long number3)
  {
    static const char op[] = "startBatchOperation";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      check_in (number3, op, "number3");
      return fixture_result (op);
    });
  }

  CORBA::Long CheckManager::endBatchOperation (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                               CORBA::Long number2)
  {
    static const char op[] = "endBatchOperation";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number1, op, "number1");
      check_in (number2, op, "number2");
      return fixture_result (op);
    });
  }

  // The conditions sent here are not stored for queryFiltrateCondition, which builds its own from
  // fixtures.
  CORBA::Long
  CheckManager::filtrateConditionOperation (const Tovufm::OpInfo &op_info, CORBA::Long number,
                                            const Tovufm::FilterCondSeq &filterConds,
                                            Tovufm::stCommonFailInfoSeq_out failInfos)
  {
    static const char op[] = "filtrateConditionOperation";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (number, op, "number");
      check_in (filterConds, op, "filterConds");
      failInfos = make_out<Tovufm::stCommonFailInfoSeq> (op, "failInfos");
      return fixture_result (op);
    });
  }

  // filterConds is an output here and an input in filtrateConditionOperation. The operation name
  // in the path keeps the two apart, so their contents need not match.
  CORBA::Long CheckManager::queryFiltrateCondition (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                                    const Tovufm::StrSeq &texts,
                                                    Tovufm::FilterCondSeq_out filterConds)
  {
    static const char op[] = "queryFiltrateCondition";
    return serve (op, [&] {
      check_op_info (op_info, op);
      check_in (code, op, "code");
      check_in (texts, op, "texts");
      filterConds = make_out<Tovufm::FilterCondSeq> (op, "filterConds");
      return fixture_result (op);
    });
  }

} // namespace peer
