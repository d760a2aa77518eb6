// Self-check of the peer with an omniORB client: every operation with fixture
// values, then the special behaviours. Usage: tovufm_peer_selfcheck PEER_EXECUTABLE
#include <omniORB4/CORBA.h>
#include <Tovufm.hh>
#include <TovufmTest.hh>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include <string>

#include "OmniFixture.h"
#include "PeerProcess.h"
#include "SimStore.h"
#include "peer_fixture.h"

namespace
{

  using omni_fixture::check;
  using omni_fixture::make_value;
  using omni_fixture::Mismatch;
  using peer::sim::kMaxPage;
  namespace pf = peer_fixture;

  // Running total for the whole program: report and main add to it, and main turns it into the
  // exit status. A plain int is enough because the report bodies run on main's thread and the
  // CollectingConsumer methods, which the ORB calls, do not touch it.
  int failures = 0;

  // Runs one named check at once and turns its outcome into one output line. Because the
  // exceptions a check raises on failure stop here, a failing body ends only itself and the next
  // report still runs.
  void report (const std::string &name, const std::function<void ()> &body)
  {
    try
      {
        // The ok line comes after the body, so it is printed only when the body returned without
        // throwing.
        body ();
        std::printf ("ok    %s\n", name.c_str ());
      }
    catch (const Mismatch &m)
      {
        ++failures;
        std::printf ("FAIL  %s: mismatch at %s: %s\n", name.c_str (), m.path.c_str (),
                     m.detail.c_str ());
      }
    catch (const CORBA::SystemException &e)
      {
        ++failures;
        // The casts make the minor code match %lx whatever integer type CORBA::ULong is mapped to.
        std::printf ("FAIL  %s: %s minor 0x%08lx\n", name.c_str (), e._name (),
                     static_cast<unsigned long> (e.minor ()));
      }
    catch (const std::exception &e)
      {
        // Failures raised by fail () arrive here, and so does the std::out_of_range of
        // first_page.at () when the simulator checks found too few alarms.
        ++failures;
        std::printf ("FAIL  %s: %s\n", name.c_str (), e.what ());
      }
  }

  // Throws instead of counting, so the rest of the body is skipped and report adds one failure.
  // Call it inside a body given to report; main has no handler for it.
  [[noreturn]] void fail (const std::string &what)
  {
    throw std::runtime_error (what);
  }

  // Looks up the expected number directly, for example "login.result" for login. The remote call
  // is the first argument, so it has finished before the comparison and its out-values are ready
  // for the checks that follow.
  void expect_result (CORBA::Long got, const char *op)
  {
    if (got != pf::fixture_long (std::string (op) + ".result"))
      fail (std::string (op) + ": result differs from the fixture");
  }

  // Runs `call` and expects a system exception with that repository id and minor.
  void expect_exception (const std::function<void ()> &call, const char *name, CORBA::ULong minor,
                         CORBA::CompletionStatus completion)
  {
    // Just call () is guarded. An exception that is not a system exception, such as a Mismatch,
    // passes through to report.
    try
      {
        call ();
      }
    catch (const CORBA::SystemException &e)
      {
        // Name, minor and completion status must all agree, so the right exception with the wrong
        // minor still fails. The name is the short one, such as BAD_PARAM.
        if (std::string (e._name ()) != name || e.minor () != minor || e.completed () != completion)
          {
            char buffer[160];
            // snprintf cuts the text to the buffer, at most 159 characters and the terminator, so
            // a long exception name cannot run over it.
            std::snprintf (buffer, sizeof buffer, "expected %s 0x%08lx %d, got %s 0x%08lx %d", name,
                           static_cast<unsigned long> (minor), static_cast<int> (completion),
                           e._name (), static_cast<unsigned long> (e.minor ()),
                           static_cast<int> (e.completed ()));
            // Thrown from inside the handler, so the try above does not catch it again and it
            // reaches report.
            fail (buffer);
          }
        // Needed to leave the function: without it control would run on to the fail below and a
        // matching exception would count as a failure.
        return;
      }
    // Reached when call () came back without an exception.
    fail (std::string ("expected ") + name + ", the call returned");
  }

  // T has to be named by the caller because no argument carries it. in<CORBA::Long>
  // ("queryAlarmExpByTimeStamp", "timeStamp") reads the fixture
  // "queryAlarmExpByTimeStamp.in.timeStamp".
  template <class T> T in (const char *op, const char *param)
  {
    return make_value<T> (std::string (op) + ".in." + param);
  }
  // Returns an owning string; the calls below use its c_str () within the same full expression or
  // keep the string in a local, so the pointer holds for the whole call.
  std::string in_string (const char *op, const char *param)
  {
    return pf::fixture_string (std::string (op) + ".in." + param);
  }
  // Unlike in, this builds only the path and fetches no value; check looks up the expected value
  // from it.
  std::string out (const char *op, const char *param)
  {
    return std::string (op) + ".out." + param;
  }
  // The fixture depends on the operation name, so an OpInfo built for one operation is not meant
  // for another.
  Tovufm::OpInfo op_info (const char *op)
  {
    return in<Tovufm::OpInfo> (op, "opInfo");
  }

  // Makes the ordinary calls with unaltered fixtures, the manager's first and then those of the
  // push channel. The s passed in must be the supplier the manager hands out, since
  // getAlarmSupplier is compared with it. An operation has its own report, so a failure in one
  // does not keep the others from being tried.
  void check_every_operation (Tovufm::NorthboundFaultManager_ptr m, Tovufm::AlarmSupplier_ptr s,
                              Tovufm::AlarmConsumer_ptr c)
  {
    report ("queryAlarmExp", [&] {
      const char *op = "queryAlarmExp";
      Tovufm::NBAlmExpSeq_var exps;
      // The pattern for the reports with out-values: build the in-values, call, compare the
      // result, then compare the out-value. The _var frees the returned sequence also when one of
      // the checks throws.
      expect_result (m->queryAlarmExp (op_info (op), in<Tovufm::AlmInfoSeq> (op, "almInfos"), exps),
                     op);
      check (exps.in (), out (op, "almExps"));
    });
    report ("queryAlarmExpByTimeStamp", [&] {
      const char *op = "queryAlarmExpByTimeStamp";
      Tovufm::NBAlmExpSeq_var exps;
      expect_result (
        m->queryAlarmExpByTimeStamp (op_info (op), in<CORBA::Long> (op, "timeStamp"), exps), op);
      check (exps.in (), out (op, "almExps"));
    });
    report ("getAlarmSupplier", [&] {
      const char *op = "getAlarmSupplier";
      Tovufm::AlarmSupplier_var supplier;
      expect_result (m->getAlarmSupplier (op_info (op), supplier), op);
      // A reference is compared by identity, not with a fixture. The nil test stands first so that
      // || skips _is_equivalent on a nil reference.
      if (CORBA::is_nil (supplier) || !supplier->_is_equivalent (s))
        fail ("not the peer's supplier");
    });
    report ("queryAlarmToFile", [&] {
      const char *op = "queryAlarmToFile";
      expect_result (m->queryAlarmToFile (
                       op_info (op), in<CORBA::Char> (op, "code1"), in<CORBA::Char> (op, "code2"),
                       in<CORBA::Char> (op, "code3"), in<Tovufm::CONDSeq> (op, "conditions"),
                       in_string (op, "text").c_str (), in<CORBA::Long> (op, "number1"),
                       in<CORBA::Long> (op, "number2")),
                     op);
    });
    report ("endQueryAlarmToFile", [&] {
      const char *op = "endQueryAlarmToFile";
      expect_result (m->endQueryAlarmToFile (op_info (op), in_string (op, "text").c_str ()), op);
    });
    // The five list-and-text operations.
    for (const char *op : { "clearNeAlarm", "acknowledgeNeAlarm", "deAcknowledgeNeAlarm",
                            "checkCurrentNeAlarm", "checkActiveNeAlarm" })
      {
        // The lambda holds op by reference. That works because report runs it before returning,
        // while the loop variable still points to this operation's name.
        report (op, [&] {
          // Copied into a std::string so that == compares characters; on the const char * itself
          // it would compare addresses.
          const std::string name = op;
          const auto csns = in<Tovufm::LGSeq> (op, "alarmCsns");
          const std::string text = in_string (op, "neText");
          // The five operations take the same in-values but differ in what they return:
          // clearNeAlarm gives errInfos, the two acknowledge operations give nothing more than a
          // result, and the two check operations give failReasons.
          if (name == "clearNeAlarm")
            {
              Tovufm::AlarmOperateErrInfoSeq_var errs;
              expect_result (m->clearNeAlarm (op_info (op), csns, text.c_str (), errs), op);
              check (errs.in (), out (op, "errInfos"));
            }
          else if (name == "acknowledgeNeAlarm")
            {
              expect_result (m->acknowledgeNeAlarm (op_info (op), csns, text.c_str ()), op);
            }
          else if (name == "deAcknowledgeNeAlarm")
            {
              expect_result (m->deAcknowledgeNeAlarm (op_info (op), csns, text.c_str ()), op);
            }
          else
            {
              Tovufm::FailReasonSeq_var reasons;
              // The conditional evaluates just one of the two calls. This branch takes whatever
              // name is left over, so a sixth name added to the loop would need a branch of its
              // own before it.
              expect_result (name == "checkCurrentNeAlarm"
                               ? m->checkCurrentNeAlarm (op_info (op), csns, text.c_str (), reasons)
                               : m->checkActiveNeAlarm (op_info (op), csns, text.c_str (), reasons),
                             op);
              check (reasons.in (), out (op, "failReasons"));
            }
        });
      }
    report ("login", [&] {
      expect_result (m->login (op_info ("login"), in<Tovufm::AlmEfdCond> ("login", "efdCond")),
                     "login");
    });
    report ("logout", [&] { expect_result (m->logout (op_info ("logout")), "logout"); });
    for (const char *op : { "startQueryAlarm", "startExternalQuery" })
      {
        report (op, [&] {
          // Declared outside the call because either operation of the conditional below writes to
          // it, and it is checked afterwards.
          CORBA::Long number = 0;
          const auto info = op_info (op);
          const auto cond = in<Tovufm::QueryCond> (op, "queryCond");
          const CORBA::Char c1 = in<CORBA::Char> (op, "code1"), c2 = in<CORBA::Char> (op, "code2"),
                            c3 = in<CORBA::Char> (op, "code3");
          // Both operations have the same signature, so one body serves them; op decides which
          // call is made as well as which fixtures are used.
          expect_result (std::string (op) == "startQueryAlarm"
                           ? m->startQueryAlarm (info, c1, c2, c3, cond, number)
                           : m->startExternalQuery (info, c1, c2, c3, cond, number),
                         op);
          check (number, out (op, "outNumber"));
        });
      }
    report ("startQueryAlarmEX", [&] {
      const char *op = "startQueryAlarmEX";
      CORBA::Long number = 0;
      // The in-values of startQueryAlarm followed by two texts and a number sequence, all under
      // this operation's own paths.
      expect_result (m->startQueryAlarmEX (
                       op_info (op), in<CORBA::Char> (op, "code1"), in<CORBA::Char> (op, "code2"),
                       in<CORBA::Char> (op, "code3"), in<Tovufm::QueryCond> (op, "queryCond"),
                       in_string (op, "exText1").c_str (), in_string (op, "exText2").c_str (),
                       in<Tovufm::LGSeq> (op, "exNumbers"), number),
                     op);
      check (number, out (op, "outNumber"));
    });
    report ("getQueryAlarmData", [&] {
      const char *op = "getQueryAlarmData";
      Tovufm::AlmRecordSeq_var records;
      // Has no initial value; it is read after the call has returned, when the stub has filled it.
      // If the call raises, the checks below are not reached.
      Tovufm::BufferInfo buffer;
      expect_result (m->getQueryAlarmData (op_info (op), in<CORBA::Char> (op, "code"),
                                           in<CORBA::Long> (op, "number1"),
                                           in<CORBA::Long> (op, "number2"), records, buffer),
                     op);
      check (records.in (), out (op, "almRecords"));
      check (buffer, out (op, "bufferInfo"));
    });
    for (const char *op : { "endQueryAlarm", "endExternalQuery" })
      {
        report (op, [&] {
          const CORBA::Char code = in<CORBA::Char> (op, "code");
          expect_result (std::string (op) == "endQueryAlarm"
                           ? m->endQueryAlarm (op_info (op), code)
                           : m->endExternalQuery (op_info (op), code),
                         op);
        });
      }
    report ("getExternalQueryData", [&] {
      const char *op = "getExternalQueryData";
      Tovufm::ExternalAlarmRecordSeq_var records;
      expect_result (m->getExternalQueryData (op_info (op), in<CORBA::Char> (op, "code"),
                                              in<CORBA::Long> (op, "number1"),
                                              in<CORBA::Long> (op, "number2"), records),
                     op);
      check (records.in (), out (op, "externalRecords"));
    });
    report ("acknowledgeAlarm", [&] {
      const char *op = "acknowledgeAlarm";
      expect_result (m->acknowledgeAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns")), op);
    });
    for (const char *op : { "clearAlarm", "confirmAlarm", "unConfirmAlarm" })
      {
        report (op, [&] {
          const std::string name = op;
          const auto csns = in<Tovufm::LGSeq> (op, "alarmCsns");
          Tovufm::AlarmOperateErrInfoSeq_var errs;
          // clearAlarm and confirmAlarm are matched by name and anything else falls to
          // unConfirmAlarm. A name added to the loop needs its own condition here, or it would
          // call the wrong operation.
          expect_result (name == "clearAlarm"     ? m->clearAlarm (op_info (op), csns, errs)
                         : name == "confirmAlarm" ? m->confirmAlarm (op_info (op), csns, errs)
                                                  : m->unConfirmAlarm (op_info (op), csns, errs),
                         op);
          check (errs.in (), out (op, "errInfos"));
        });
      }
    report ("setAlarmKnowledge", [&] {
      const char *op = "setAlarmKnowledge";
      expect_result (
        m->setAlarmKnowledge (op_info (op), in<Tovufm::NBAlmKnowlgSeq> (op, "almKnowlgs")), op);
    });
    report ("getAlmsByCsns", [&] {
      const char *op = "getAlmsByCsns";
      Tovufm::AlmRecordSeq_var records;
      expect_result (m->getAlmsByCsns (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"), records),
                     op);
      check (records.in (), out (op, "almRecords"));
    });
    report ("statisticAlarm", [&] {
      const char *op = "statisticAlarm";
      Tovufm::NBStatResult_var result;
      expect_result (m->statisticAlarm (op_info (op), in<Tovufm::NBStatFilter> (op, "statFilter"),
                                        in<Tovufm::StatItem> (op, "statItem"), result),
                     op);
      check (result.in (), out (op, "statResult"));
    });
    report ("statisticAlarmEX", [&] {
      const char *op = "statisticAlarmEX";
      Tovufm::NBStatResult_var result;
      expect_result (m->statisticAlarmEX (op_info (op), in<Tovufm::NBStatFilter> (op, "statFilter"),
                                          in<Tovufm::StatItem> (op, "statItem"),
                                          in_string (op, "exText1").c_str (),
                                          in_string (op, "exText2").c_str (),
                                          in<Tovufm::LGSeq> (op, "exNumbers"), result),
                     op);
      check (result.in (), out (op, "statResult"));
    });
    for (const char *op : { "addNBAlarmComment", "updateNBAlarmComment" })
      {
        report (op, [&] {
          // Read once and used in whichever branch runs; the paths contain op, so the two
          // operations still send their own fixtures.
          const CORBA::Long n1 = in<CORBA::Long> (op, "number1"),
                            n2 = in<CORBA::Long> (op, "number2");
          const std::string comment = in_string (op, "comment");
          expect_result (std::string (op) == "addNBAlarmComment"
                           ? m->addNBAlarmComment (op_info (op), n1, n2, comment.c_str ())
                           : m->updateNBAlarmComment (op_info (op), n1, n2, comment.c_str ()),
                         op);
        });
      }
    report ("getNBAlarmComment", [&] {
      const char *op = "getNBAlarmComment";
      CORBA::Long number = 0;
      // The String_vars own the two returned strings and free them at the end of the body.
      CORBA::String_var text1, text2;
      expect_result (m->getNBAlarmComment (op_info (op), in<CORBA::Long> (op, "number1"),
                                           in<CORBA::Long> (op, "number2"), number, text1, text2),
                     op);
      check (number, out (op, "outNumber"));
      // The texts go to check_string, which takes a const char *, while the number goes through
      // check.
      omni_fixture::check_string (text1.in (), out (op, "outText1"));
      omni_fixture::check_string (text2.in (), out (op, "outText2"));
    });
    report ("startBatchOperation", [&] {
      const char *op = "startBatchOperation";
      expect_result (m->startBatchOperation (op_info (op), in<CORBA::Long> (op, "number1"),
                                             in<CORBA::Long> (op, "number2"),
                                             in<CORBA::Long> (op, "number3")),
                     op);
    });
    report ("endBatchOperation", [&] {
      const char *op = "endBatchOperation";
      expect_result (m->endBatchOperation (op_info (op), in<CORBA::Long> (op, "number1"),
                                           in<CORBA::Long> (op, "number2")),
                     op);
    });
    report ("filtrateConditionOperation", [&] {
      const char *op = "filtrateConditionOperation";
      Tovufm::stCommonFailInfoSeq_var infos;
      expect_result (m->filtrateConditionOperation (op_info (op), in<CORBA::Long> (op, "number"),
                                                    in<Tovufm::FilterCondSeq> (op, "filterConds"),
                                                    infos),
                     op);
      check (infos.in (), out (op, "failInfos"));
    });
    report ("queryFiltrateCondition", [&] {
      const char *op = "queryFiltrateCondition";
      Tovufm::FilterCondSeq_var conds;
      expect_result (m->queryFiltrateCondition (op_info (op), in<CORBA::Char> (op, "code"),
                                                in<Tovufm::StrSeq> (op, "texts"), conds),
                     op);
      check (conds.in (), out (op, "filterConds"));
    });

    // Push channel.
    report ("pushAlarm",
            [&] { c->pushAlarm (in<Tovufm::AlarmEventSeq> ("pushAlarm", "alarmEvents")); });
    // No result and no out-value to compare, so this passes when no exception is raised; the same
    // goes for the other disconnect and handshake reports.
    report ("disconnectConsumer", [&] { c->disconnectConsumer (); });
    report ("shakeHandWithConsumer", [&] { c->shakeHandWithConsumer (); });
    // Hands the supplier the peer's own consumer, for which the ordinary subscribe.result is
    // expected.
    report ("subscribe (own consumer)", [&] {
      expect_result (s->subscribe (c, in<Tovufm::CONDSeq> ("subscribe", "conditions")),
                     "subscribe");
    });
    // A nil reference is a legal argument and has an answer of its own, at subscribe.result.nil.
    // That path does not fit expect_result, so the comparison is written out.
    report ("subscribe (nil consumer)", [&] {
      if (s->subscribe (Tovufm::AlarmConsumer::_nil (),
                        in<Tovufm::CONDSeq> ("subscribe", "conditions"))
          != pf::fixture_long ("subscribe.result.nil"))
        fail ("result is not subscribe.result.nil");
    });
    // The supplier is called again right below and by later check functions, so it has to stay
    // usable after this call.
    report ("disconnectSupplier", [&] { s->disconnectSupplier (); });
    report ("shakeHandWithSupplier", [&] { s->shakeHandWithSupplier (); });
  }

  // Each body starts from correct fixtures, spoils one argument and expects the peer to refuse the
  // call with BAD_PARAM. The minor code comes from mismatch_minor of the path, so the test also
  // proves that the peer blames the right value. COMPLETED_NO is expected because the operation
  // must be refused, not carried out.
  void check_mismatches (Tovufm::NorthboundFaultManager_ptr m, Tovufm::AlarmSupplier_ptr s)
  {
    report ("wrong Domain gives BAD_PARAM naming login.in.opInfo.Domain", [&] {
      auto info = op_info ("login");
      // Appending a character makes the value differ from the fixture whatever the fixture is. The
      // member takes over the string_dup copy and frees it.
      info.Domain =
        CORBA::string_dup ((pf::fixture_string ("login.in.opInfo.Domain") + "x").c_str ());
      expect_exception ([&] { m->login (info, in<Tovufm::AlmEfdCond> ("login", "efdCond")); },
                        "BAD_PARAM", pf::mismatch_minor ("login.in.opInfo.Domain"),
                        CORBA::COMPLETED_NO);
    });
    report ("wrong token octet gives BAD_PARAM naming it", [&] {
      auto info = op_info ("logout");
      // The fixture may be an empty token, which has no element 0 to change, so one octet is added
      // first.
      if (info.Token.length () == 0)
        info.Token.length (1);
      // The cast wraps the sum to one octet: 255 + 1 becomes 0, which still differs from the
      // fixture.
      info.Token[0] =
        static_cast<CORBA::Octet> (pf::fixture_octet ("logout.in.opInfo.Token[0]") + 1);
      // Chooses the path the peer should name. With the length unchanged the fault is in the
      // element, so "Token[0]" is expected; if an octet was added to an empty token the length is
      // 1 against 0, so the sequence itself is expected.
      const std::string path = info.Token.length () == pf::fixture_count ("logout.in.opInfo.Token")
                                 ? "logout.in.opInfo.Token[0]"
                                 : "logout.in.opInfo.Token";
      expect_exception ([&] { m->logout (info); }, "BAD_PARAM", pf::mismatch_minor (path),
                        CORBA::COMPLETED_NO);
    });
    report ("swapped chars give BAD_PARAM naming code1", [&] {
      const char *q = "startQueryAlarm";
      // Code1 and code2 are exchanged, so two arguments are wrong and the peer must name the
      // first. This needs the two fixtures to differ; if they became equal, the call would succeed
      // and the report would fail.
      expect_exception (
        [&] {
          CORBA::Long number;
          m->startQueryAlarm (op_info (q), in<CORBA::Char> (q, "code2"),
                              in<CORBA::Char> (q, "code1"), in<CORBA::Char> (q, "code3"),
                              in<Tovufm::QueryCond> (q, "queryCond"), number);
        },
        "BAD_PARAM", pf::mismatch_minor ("startQueryAlarm.in.code1"), CORBA::COMPLETED_NO);
    });
    report ("an extra element gives BAD_PARAM naming the sequence", [&] {
      auto csns = in<Tovufm::LGSeq> ("acknowledgeAlarm", "alarmCsns");
      // Growing a sequence keeps its elements and appends one, so the old contents stay correct
      // and just the length is wrong. The expected path therefore has no index.
      csns.length (csns.length () + 1);
      expect_exception ([&] { m->acknowledgeAlarm (op_info ("acknowledgeAlarm"), csns); },
                        "BAD_PARAM", pf::mismatch_minor ("acknowledgeAlarm.in.alarmCsns"),
                        CORBA::COMPLETED_NO);
    });
    report ("a wrong condition gives BAD_PARAM on subscribe", [&] {
      auto conds = in<Tovufm::CONDSeq> ("subscribe", "conditions");
      // Needs a fixture with at least one condition, as element 0 is replaced. The length stays
      // right, so the element's own path is expected.
      conds[0] = CORBA::string_dup ("other");
      // The consumer is nil here, so the peer has to check the conditions even when there is no
      // consumer to subscribe.
      expect_exception ([&] { s->subscribe (Tovufm::AlarmConsumer::_nil (), conds); }, "BAD_PARAM",
                        pf::mismatch_minor ("subscribe.in.conditions[0]"), CORBA::COMPLETED_NO);
    });
  }

  // Covers the arguments that make the peer depart from its fixture answer: a record count in
  // number1, marker values in Wsid, a condition text, and an exception armed through control. The
  // remaining arguments stay fixtures, so a refusal for a plain mismatch would show up as the
  // wrong exception or result.
  void check_special_values (Tovufm::NorthboundFaultManager_ptr m, Tovufm::AlarmSupplier_ptr s,
                             Tovufm::AlarmConsumer_ptr c, TovufmTest::PeerControl_ptr control)
  {
    report ("getQueryAlarmData with number1 5000 returns 5000 records", [&] {
      const char *op = "getQueryAlarmData";
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      // 5000 takes the place of the number1 fixture. The peer must not treat it as a mismatch, and
      // the result stays the ordinary one.
      expect_result (m->getQueryAlarmData (op_info (op), in<CORBA::Char> (op, "code"), 5000,
                                           in<CORBA::Long> (op, "number2"), records, buffer),
                     op);
      if (records->length () != 5000)
        fail ("not 5000 records");
      // The list is longer than the call would normally return, so it is compared record by
      // record, record i with the fixture path of index i, and not as a whole sequence.
      omni_fixture::Checker checker;
      for (CORBA::ULong i = 0; i < records->length (); ++i)
        checker (records[i], pf::at (out (op, "almRecords"), i));
      check (buffer, out (op, "bufferInfo"));
      cdrMemoryStream encoded;
      // Encodes the records again into a local memory stream to measure them. The size is printed
      // for information and decides nothing.
      records.in () >>= encoded;
      std::printf ("      5000 AlmRecords encode to %lu octets\n",
                   static_cast<unsigned long> (encoded.bufSize ()));
    });
    report ("getQueryAlarmData with number1 12000 returns more than 2 MB", [&] {
      const char *op = "getQueryAlarmData";
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      // The result is not looked at here; the length and the last record show whether the large
      // reply arrived complete.
      m->getQueryAlarmData (op_info (op), in<CORBA::Char> (op, "code"), 12000,
                            in<CORBA::Long> (op, "number2"), records, buffer);
      if (records->length () != 12000)
        fail ("not 12000 records");
      // Index 11999 is the last of 12000, so a reply cut short or shifted would be seen here
      // without comparing all the records.
      check (records[11999], pf::at (out (op, "almRecords"), 11999));
      cdrMemoryStream encoded;
      records.in () >>= encoded;
      // The limit is 2 * 1024 * 1024 = 2097152 octets, so 12000 records must average about 175
      // octets or more. It guards the purpose of the test: smaller fixtures would still pass the
      // checks above without exercising a large message.
      if (encoded.bufSize () <= 2u * 1024 * 1024)
        fail ("not above 2 MB");
    });
    report ("getExternalQueryData with number1 0 returns no record", [&] {
      const char *op = "getExternalQueryData";
      Tovufm::ExternalAlarmRecordSeq_var records;
      // A count of 0 is a valid request: the ordinary result comes back with an empty sequence,
      // not an error.
      expect_result (m->getExternalQueryData (op_info (op), in<CORBA::Char> (op, "code"), 0,
                                              in<CORBA::Long> (op, "number2"), records),
                     op);
      if (records->length () != 0)
        fail ("records returned");
    });
    report ("getAlarmSupplier with Wsid 0 returns nil", [&] {
      auto info = op_info ("getAlarmSupplier");
      info.Wsid = pf::kNilSupplierWsid;
      Tovufm::AlarmSupplier_var supplier;
      // The result must still be the fixture; what changes with this Wsid is the reference alone.
      expect_result (m->getAlarmSupplier (info, supplier), "getAlarmSupplier");
      if (!CORBA::is_nil (supplier))
        fail ("not nil");
    });
    report ("Wsid raise_wsid(TRANSIENT, No) raises it", [&] {
      auto info = op_info ("logout");
      // The index is used twice, to encode the exception in Wsid and to compute the minor expected
      // back, so both sides refer to the same exception.
      const int transient = pf::system_exception_index ("TRANSIENT");
      info.Wsid = pf::raise_wsid (transient, pf::Completion::No);
      expect_exception ([&] { m->logout (info); }, "TRANSIENT", pf::raised_minor (transient),
                        CORBA::COMPLETED_NO);
    });
    report ("Wsid raise_wsid(NO_PERMISSION, Yes) raises it", [&] {
      auto info = op_info ("login");
      const int index = pf::system_exception_index ("NO_PERMISSION");
      // Yes in the Wsid must come back as COMPLETED_YES. Together with the report above, which
      // uses No, this shows that the completion status is carried through and not fixed.
      info.Wsid = pf::raise_wsid (index, pf::Completion::Yes);
      expect_exception ([&] { m->login (info, in<Tovufm::AlmEfdCond> ("login", "efdCond")); },
                        "NO_PERMISSION", pf::raised_minor (index), CORBA::COMPLETED_YES);
    });
    report ("Wsid delay_wsid(20) answers after 200 ms", [&] {
      auto info = op_info ("logout");
      info.Wsid = pf::delay_wsid (20);
      // A steady clock is not moved by changes of the system time. The argument 20 stands for 200
      // ms, so one unit is 10 ms. Only the lower limit is tested, and a slow machine cannot make
      // this fail.
      const auto start = std::chrono::steady_clock::now ();
      expect_result (m->logout (info), "logout");
      if (std::chrono::steady_clock::now () - start < std::chrono::milliseconds (200))
        fail ("answered too early");
    });
    report ("subscribe with \"!raise MARSHAL 2\" raises it", [&] {
      Tovufm::CONDSeq conds;
      conds.length (1);
      const int index = pf::system_exception_index ("MARSHAL");
      // subscribe has no OpInfo and so no Wsid to carry the request; the exception is encoded as
      // the text of a condition instead. The 2 in the report's name is the CORBA value of
      // COMPLETED_MAYBE.
      conds[0] = CORBA::string_dup (pf::raise_condition (index, pf::Completion::Maybe).c_str ());
      expect_exception ([&] { s->subscribe (c, conds); }, "MARSHAL", pf::raised_minor (index),
                        CORBA::COMPLETED_MAYBE);
    });
    report ("failNext arms one exception for one operation", [&] {
      // Arms OBJECT_NOT_EXIST with minor 7 and 'N' for COMPLETED_NO, to be raised by the named
      // operation and not by this call.
      control->failNext ("shakeHandWithSupplier", "OBJECT_NOT_EXIST", 7, 'N');
      c->shakeHandWithConsumer (); // another operation: not affected
      expect_exception ([&] { s->shakeHandWithSupplier (); }, "OBJECT_NOT_EXIST", 7,
                        CORBA::COMPLETED_NO);
      // The same call must now succeed, which proves that the armed exception is used up after one
      // call. An exception here would fail the report.
      s->shakeHandWithSupplier (); // consumed
    });
  }

  // Sends values inside CORBA Anys to and from the peer, which builds them with make and judges
  // them with check. The bodies show three outcomes of check: true for a match, false when the
  // type is not the one asked for, and BAD_PARAM when the type fits but the value is wrong.
  void check_anys (TovufmTest::AnyEcho_ptr echo)
  {
    // Aliases such as stNBReason are listed beside their record NBReason because an Any also
    // carries the alias type code, which the later checks show to be significant.
    const char *names[] = { "NBFMNameValue",
                            "NeInfo",
                            "OpInfo",
                            "AlmInfo",
                            "NBReason",
                            "NBAlmExp",
                            "FdnQry",
                            "QueryCond",
                            "AlmRecord",
                            "AlarmEvent",
                            "ExternalAlarmRecord",
                            "AlmEfdCond",
                            "BufferInfo",
                            "FailReason",
                            "AlarmOperateErrInfo",
                            "NBAlmKnowlg",
                            "NBStatFilter",
                            "StatItem",
                            "NBStatResult",
                            "StatItemNode",
                            "ItemResult",
                            "ITFieldSortItem",
                            "MOInfo",
                            "FieldIDValue",
                            "FMIDMAPs",
                            "Param",
                            "FilterCond",
                            "stCommonFailInfo",
                            "GroupReason",
                            "GroupReasonExp",
                            "CHSeq",
                            "LGSeq",
                            "SHSeq",
                            "ASSeq",
                            "IntSeq",
                            "IntSeqSeq",
                            "StrSeq",
                            "StrSeqSeq",
                            "NBFMNameValueSeq",
                            "NeInfoSeq",
                            "AlmInfoSeq",
                            "NBReasonSeq",
                            "NBAlmExpSeq",
                            "FdnQrySeq",
                            "AlmRecordSeq",
                            "AlarmEventSeq",
                            "ExternalAlarmRecordSeq",
                            "CONDSeq",
                            "FailReasonSeq",
                            "AlarmOperateErrInfoSeq",
                            "NBAlmKnowlgSeq",
                            "ITFieldSortItemSeq",
                            "FieldIDValueSeq",
                            "FMIDMapsSeq",
                            "SeqParamList",
                            "FilterCondSeq",
                            "stCommonFailInfoSeq",
                            "GroupReasonSeq",
                            "GroupReasonExpSeq",
                            "stNBReason",
                            "stNBAlmExp",
                            "stNBAlmKnowlg",
                            "stNBStatFilter",
                            "stStatItem",
                            "stNBStatResult",
                            "stStatItemNode",
                            "stItemResult",
                            "stFieldSortItem",
                            "stMOInfo",
                            "stFilterCond",
                            "CONDString",
                            "Tovusm::SecurityToken",
                            "Tovucommon::StringSeq",
                            "AlarmConsumer",
                            "AlarmSupplier",
                            "NorthboundFaultManager",
                            "AlarmConsumer:nil",
                            "AlarmSupplier:nil",
                            "NorthboundFaultManager:nil" };
    // Counts the names that passed. The loop is a single report, so the first failure ends it and
    // the number printed below shows how far it came.
    int checked = 0;
    report ("make, echo and check of every named type", [&] {
      for (const char *which : names)
        {
          CORBA::Any_var made = echo->make (which);
          // The value is decoded and encoded again by this client on the way to the peer, so both
          // directions of the transfer are exercised before check sees it.
          CORBA::Any_var echoed = echo->echo (made.in ());
          if (!echo->check (echoed.in (), which))
            fail (std::string ("check false for ") + which);
          ++checked;
        }
    });
    std::printf ("      %d named types\n", checked);
    report ("make(StatItemNode) holds a StatItem", [&] {
      CORBA::Any_var made = echo->make ("StatItemNode");
      // Extraction gives a pointer into memory owned by the Any, so node must not be deleted and
      // is good only while made exists.
      const Tovufm::StatItemNode *node = nullptr;
      if (!(made.in () >>= node))
        fail ("no StatItemNode");
      check (*node, "any.StatItemNode");
      const Tovufm::StatItem *item = nullptr;
      // The record holds an Any as a member, so the inner type needs a second extraction; item
      // again points into memory owned by the outer value.
      if (!(node->statItem >>= item))
        fail ("no StatItem inside");
    });
    report ("check of a client-built alias Any", [&] {
      CORBA::Any a;
      a <<= make_value<Tovufm::NBReason> ("any.stNBReason");
      // Insertion set the type code of the record. Replacing it with the alias is allowed because
      // the two are equivalent; the value stays and only the type code sent to the peer changes.
      a.type (Tovufm::_tc_stNBReason);
      if (!echo->check (a, "stNBReason"))
        fail ("check false");
    });
    report ("check is false for the record where its alias is asked", [&] {
      CORBA::Any a;
      a <<= make_value<Tovufm::NBReason> ("any.stNBReason");
      // The same value without the replaced type code must be turned down, by returning false and
      // not by raising an exception.
      if (echo->check (a, "stNBReason"))
        fail ("check true");
    });
    report ("check of a wrong value raises BAD_PARAM naming it", [&] {
      auto seq = make_value<Tovufm::IntSeqSeq> ("any.IntSeqSeq");
      // Needs a non-empty outer sequence. Just the first inner sequence gets a wrong length, so
      // the path expected is "any.IntSeqSeq[0]" and not the outer one.
      seq[0].length (seq[0].length () + 1);
      CORBA::Any a;
      a <<= seq;
      expect_exception ([&] { echo->check (a, "IntSeqSeq"); }, "BAD_PARAM",
                        pf::mismatch_minor ("any.IntSeqSeq[0]"), CORBA::COMPLETED_NO);
    });
    report ("make of an unknown name raises BAD_PARAM", [&] {
      // The result goes into an Any_var so that it would be freed if the call did return.
      expect_exception ([&] { CORBA::Any_var a = echo->make ("NoSuchType"); }, "BAD_PARAM",
                        pf::kUnknownWhichMinor, CORBA::COMPLETED_NO);
    });
  }

  // ---------------------------------------------------------------- sim mode

  // A consumer served by this client, to receive the sim supplier's pushes.
  class CollectingConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    // The ORB calls this on one of its own threads while main waits in wait_for_events, so the
    // count changes under the mutex before the waiter is woken.
    void pushAlarm (const Tovufm::AlarmEventSeq &events) override
    {
      std::lock_guard<std::mutex> lock (mutex_);
      // Counts events, not calls, so a push with an empty sequence does not satisfy the waiter.
      received_ += events.length ();
      arrived_.notify_all ();
    }
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override {}
    // Blocks the caller for at most timeout and returns true as soon as an event has been counted.
    // The count is not reset, so events that came before the call also count.
    bool wait_for_events (std::chrono::milliseconds timeout)
    {
      std::unique_lock<std::mutex> lock (mutex_);
      // The predicate is tested before sleeping and after a wake-up, so neither an early push nor
      // a spurious wake-up gives a wrong answer.
      return arrived_.wait_for (lock, timeout, [&] { return received_ > 0; });
    }

  private:
    // Guards received_, which is written by the ORB's thread and read by the waiting one.
    std::mutex mutex_;
    std::condition_variable arrived_;
    CORBA::ULong received_ = 0;
  };

  // The one operator identity used for all the simulator calls. Its user name "alice" is expected
  // back as the Operator of an acknowledged alarm and as the author of a comment, so those checks
  // must change with it.
  Tovufm::OpInfo sim_operator ()
  {
    Tovufm::OpInfo info;
    info.Wsid = 7;
    info.Domain = "demo";
    info.Username = "alice";
    info.Userid = 42;
    info.Terminal = "console-1";
    info.Token.length (4);
    // Gives the octets A0, A1, A2 and A3.
    for (CORBA::ULong i = 0; i < 4; ++i)
      info.Token[i] = static_cast<CORBA::Octet> (0xA0 + i);
    return info;
  }

  // The reports form one session and depend on their order: login first, then the query that fills
  // first_page, then the operations on those alarms, and logout last. The alarms are shared out by
  // index, 0 to 2 to acknowledge, 3 to clear, 4 to comment and 5 to cause a push, so that one
  // report does not disturb another. Pick an unused index for a new report.
  void check_sim (PortableServer::POA_ptr poa, CollectingConsumer *collector,
                  Tovufm::NorthboundFaultManager_ptr m, CORBA::ULong alarms)
  {
    const Tovufm::OpInfo me = sim_operator ();
    // The lambda is called on the spot, so the struct can be filled field by field and still be
    // const. Its lists stay empty and its times are zero, and the checks below expect it to match
    // all the alarms.
    const Tovufm::QueryCond everything = [] {
      Tovufm::QueryCond c;
      c.lTimeType = c.StartDate = c.StartTime = c.EndDate = c.EndTime = 0;
      return c;
    }();
    report ("sim: calls before login answer -1", [&] {
      CORBA::Long n;
      // This must run before login, as it tests the answer to an operator who is not logged in.
      if (m->startQueryAlarm (me, 'q', '0', '1', everything, n) != -1)
        fail ("not -1");
    });
    report ("sim: login", [&] {
      if (m->login (me, Tovufm::AlmEfdCond ()) != 0)
        fail ("login failed");
    });
    // Numbers of up to 20 alarms that are neither confirmed nor restored, gathered by the query
    // below and used by the later reports.
    std::vector<CORBA::Long> first_page;
    report ("sim: a query pages through every alarm", [&] {
      CORBA::Long total = 0;
      if (m->startQueryAlarm (me, 'q', '0', '1', everything, total) != 0)
        fail ("start failed");
      // alarms is the number the simulator was started with and serves as a lower limit, so
      // additional alarms do no harm.
      if (total < static_cast<CORBA::Long> (alarms))
        fail ("fewer matches than alarms");
      CORBA::Long seen = 0, last_csn = 0;
      // Carries the position from page to page: Start is sent as the offset of the next page and
      // then overwritten by the reply.
      Tovufm::BufferInfo buffer{ 0, 0 };
      do
        {
          Tovufm::AlmRecordSeq_var page;
          // buffer is used twice in this call. Start is passed by value, so it is read before the
          // reply is written into buffer. With 3000 matches and full pages, Start goes 0, 1000,
          // 2000 and the loop ends at 3000.
          if (m->getQueryAlarmData (me, 'q', buffer.Start, 1000, page, buffer) != 0)
            fail ("page failed");
          if (buffer.MaxCount != total)
            fail ("MaxCount is not the match count");
          for (CORBA::ULong i = 0; i < page->length (); ++i)
            {
              // last_csn is kept across pages, so a record repeated on the next page fails too. It
              // starts at 0, so the numbers have to be positive.
              if (page[i].Csn <= last_csn)
                fail ("csns not ascending");
              last_csn = page[i].Csn;
              if (first_page.size () < 20 && page[i].Confirm == '0' && page[i].Restore == '0')
                first_page.push_back (page[i].Csn);
            }
          seen += static_cast<CORBA::Long> (page->length ());
          // Ends the loop when a page brings nothing, since Start might then stay where it is for
          // ever. The sum check below still reports the missing records.
          if (page->length () == 0)
            break;
        }
      while (buffer.Start < buffer.MaxCount);
      if (seen != total)
        fail ("pages do not add up to the match count");
      // Evaluated from left to right: the first call ends the query and must give 0, the second
      // finds no query under 'q' and must give -3.
      if (m->endQueryAlarm (me, 'q') != 0 || m->endQueryAlarm (me, 'q') != -3)
        fail ("end query");
    });
    report ("sim: a level condition selects only that level", [&] {
      Tovufm::QueryCond critical = everything;
      critical.AlarmLevels.length (1);
      critical.AlarmLevels[0] = '1';
      CORBA::Long total = 0;
      // Uses the key 'c' in place of 'q'. The result is ignored because a failed start leaves
      // total at 0, which is rejected below.
      m->startQueryAlarm (me, 'c', '0', '1', critical, total);
      Tovufm::AlmRecordSeq_var page;
      Tovufm::BufferInfo buffer;
      // Asks for everything in one page of kMaxPage records, so the test holds only while the
      // alarms of this level fit into one page.
      m->getQueryAlarmData (me, 'c', 0, kMaxPage, page, buffer);
      // A total of 0 is refused, as the loop below would otherwise pass without looking at a
      // single record.
      if (total == 0 || page->length () != static_cast<CORBA::ULong> (total))
        fail ("page size");
      for (CORBA::ULong i = 0; i < page->length (); ++i)
        if (page[i].Level != '1')
          fail ("another level");
    });
    report ("sim: acknowledge, then acknowledge again fails per alarm", [&] {
      // Has to stand before the loop, which reads first_page with unchecked indexes 0 to 2.
      if (first_page.size () < 3)
        fail ("no unhandled alarms found");
      Tovufm::LGSeq csns;
      csns.length (3);
      for (CORBA::ULong i = 0; i < 3; ++i)
        csns[i] = first_page[i];
      if (m->acknowledgeAlarm (me, csns) != 0)
        fail ("acknowledge failed");
      Tovufm::AlmRecordSeq_var records;
      if (m->getAlmsByCsns (me, csns, records) != 0 || records->length () != 3)
        fail ("getAlmsByCsns");
      // Reads the alarms back to see that the acknowledgement was stored together with the name of
      // the operator.
      for (CORBA::ULong i = 0; i < 3; ++i)
        if (records[i].Confirm != '1' || std::string (records[i].Operator) != "alice")
          fail ("not acknowledged by alice");
      // The result is the number of alarms that failed: 0 for the first call, 3 now because all
      // three are already acknowledged.
      if (m->acknowledgeAlarm (me, csns) != 3)
        fail ("second acknowledgement did not fail");
      Tovufm::AlarmOperateErrInfoSeq_var errs;
      // Undoes the acknowledgement, again with 0 failures, and the error list has to be empty as
      // well.
      if (m->unConfirmAlarm (me, csns, errs) != 0 || errs->length () != 0)
        fail ("unconfirm");
    });
    report ("sim: clearing an unknown alarm reports it", [&] {
      Tovufm::LGSeq csns;
      csns.length (2);
      csns[0] = first_page.at (3);
      // Must be a number the simulator does not use, so that one of the two alarms is known and
      // the other is not.
      csns[1] = 999999;
      Tovufm::AlarmOperateErrInfoSeq_var errs;
      if (m->clearAlarm (me, csns, errs) != 1)
        fail ("result is not one failure");
      // The failure is reported as one entry with the error code and a list of the alarms
      // concerned. The lengths are tested before the elements, and || stops at the first that is
      // wrong.
      if (errs->length () != 1 || errs[0].errCode != 1 || errs[0].csnSeq.length () != 1
          || errs[0].csnSeq[0] != 999999)
        fail ("report does not name the unknown alarm");
      Tovufm::FailReasonSeq_var reasons;
      m->checkCurrentNeAlarm (me, csns, "", reasons);
      // One answer per number, in the order sent. The first alarm gives 4 because the call above
      // has just cleared it, the unknown one gives 1; without the clearing step the first code
      // would not be expected.
      if (reasons->length () != 2 || reasons[0].errorCode != 4 || reasons[1].errorCode != 1)
        fail ("check does not see the cleared and the unknown alarm");
    });
    report ("sim: statistics by level add up to the alarms", [&] {
      Tovufm::NBStatFilter filter;
      filter.lTimeType = filter.StartDate = filter.StartTime = filter.EndDate = filter.EndTime = 0;
      Tovufm::StatItem item;
      // Fills the struct with the character '0', not with zero bytes, which suits it only while
      // its members are single characters. The next line then switches on the one field to count
      // by.
      std::memset (&item, '0', sizeof item);
      item.AlarmLevel = '1';
      Tovufm::NBStatResult_var result;
      if (m->statisticAlarm (me, filter, item, result) != 0)
        fail ("statistics failed");
      CORBA::Long sum = 0;
      for (CORBA::ULong i = 0; i < result->Data.length (); ++i)
        sum += result->Data[i];
      // Item1s and Data run in parallel, with a label per count, and there are at most 4 levels.
      // The sum may exceed alarms but not fall below it.
      if (result->Item1s.length () != result->Data.length () || result->Data.length () > 4
          || sum < static_cast<CORBA::Long> (alarms))
        fail ("rows do not add up");
    });
    report ("sim: filter conditions are stored and queried", [&] {
      Tovufm::FilterCondSeq conds;
      conds.length (1);
      conds[0].FilterID = 5;
      conds[0].FilterRule.length (1);
      conds[0].FilterRule[0].name = "Level";
      conds[0].FilterRule[0].value.length (1);
      conds[0].FilterRule[0].value[0] = "1";
      Tovufm::stCommonFailInfoSeq_var fails;
      if (m->filtrateConditionOperation (me, 1, conds, fails) != 0)
        fail ("add failed");
      // Adding the same FilterID again must fail: one failure, with reason 1 and the id as the
      // text "5". The call is the first operand, so fails holds the new list by the time fails[0]
      // is read.
      if (m->filtrateConditionOperation (me, 1, conds, fails) != 1 || fails[0].reason != 1
          || std::string (fails[0].strObject) != "5")
        fail ("second add did not fail");
      Tovufm::FilterCondSeq_var found;
      Tovufm::StrSeq names;
      names.length (1);
      names[0] = "Level";
      // Searches by the name "Level", the one stored in the rule above, so the condition with id 5
      // is expected as the single match.
      m->queryFiltrateCondition (me, 'A', names, found);
      if (found->length () != 1 || found[0].FilterID != 5)
        fail ("not found");
    });
    report ("sim: comments", [&] {
      const CORBA::Long csn = first_page.at (4);
      if (m->addNBAlarmComment (me, csn, 1, "fibre cut at site 3") != 0)
        fail ("add");
      // The alarm already has a comment, so a second add must be refused with -5 and leave the
      // text to be changed by the update below.
      if (m->addNBAlarmComment (me, csn, 1, "again") != -5)
        fail ("second add");
      if (m->updateNBAlarmComment (me, csn, 2, "repaired") != 0)
        fail ("update");
      CORBA::Long number = 0;
      CORBA::String_var text, author;
      // Number and text must be those of the update, 2 and "repaired", which shows that it
      // replaced the first comment. The author is the logged-in operator.
      if (m->getNBAlarmComment (me, csn, 0, number, text, author) != 0 || number != 2
          || std::string (text.in ()) != "repaired" || std::string (author.in ()) != "alice")
        fail ("get");
    });
    report ("sim: a subscribed consumer receives pushed alarms", [&] {
      // Registers collector with this client's POA under a generated id, which is needed again
      // below to take it out. The POA manager has to be active for pushes to get through; main
      // sees to that.
      PortableServer::ObjectId_var id = poa->activate_object (collector);
      CORBA::Object_var obj = poa->id_to_reference (id.in ());
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (obj);
      Tovufm::AlarmSupplier_var supplier;
      if (m->getAlarmSupplier (me, supplier) != 0 || CORBA::is_nil (supplier))
        fail ("no supplier");
      Tovufm::CONDSeq conditions;
      if (supplier->subscribe (consumer, conditions) < 1)
        fail ("subscribe failed");
      Tovufm::LGSeq csns;
      csns.length (1);
      csns[0] = first_page.at (5);
      // Must come after subscribe: the acknowledgement is what gives the supplier something to
      // push.
      m->acknowledgeAlarm (me, csns); // an event to push
      const bool arrived = collector->wait_for_events (std::chrono::seconds (5));
      // The wait has its outcome saved in arrived, and the clean-up runs before it is judged. fail
      // throws, so testing first would leave the consumer subscribed and active after a failure.
      supplier->disconnectSupplier ();
      poa->deactivate_object (id.in ());
      if (!arrived)
        fail ("nothing pushed within 5 s");
    });
    report ("sim: logout", [&] {
      // The first logout must succeed; the second gives -1, the same answer as a call before
      // login.
      if (m->logout (me) != 0 || m->logout (me) != -1)
        fail ("logout");
    });
  }

} // namespace

// Runs two sessions with one ORB: a peer that answers with fixtures, then the same executable in
// simulator mode. Returns 0 when nothing failed, 1 on a failure and 2 when the argument is absent.
int
main (int argc, char **argv)
{
  if (argc < 2)
    {
      std::fprintf (stderr, "usage: %s PEER_EXECUTABLE\n", argv[0]);
      return 2;
    }
  PeerProcess::Options options;
  options.stderr_path = "/dev/null";
  // The variable just has to exist, whatever its value, for the null device to be dropped as the
  // peer's stderr path.
  if (std::getenv ("TOVUFM_PEER_VERBOSE"))
    options.stderr_path.clear ();
  PeerProcess peer (argv[1], options);

  // Counts the five arguments and not the closing nullptr. ORB_init takes char *, hence writable
  // arrays in place of string literals.
  int orb_argc = 5;
  char arg0[] = "selfcheck", opt[] = "-ORBgiopMaxMsgSize", size[] = "67108864",
       endpoint_opt[] = "-ORBendPoint", endpoint[] = "giop:tcp:127.0.0.1:";
  // The message limit of 67108864 octets is 64 MiB; omniORB's default of 2 MB would refuse the
  // reply with 12000 records. The endpoint names the loopback address and leaves the port open, so
  // the ORB picks one on which the simulator can call the consumer.
  char *orb_argv[] = { arg0, opt, size, endpoint_opt, endpoint, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, orb_argv);
  {
    auto object = [&] (const std::string &ior) { return orb->string_to_object (ior.c_str ()); };
    CORBA::Object_var m_obj = object (peer.manager_ior ()), s_obj = object (peer.supplier_ior ()),
                      c_obj = object (peer.consumer_ior ()), e_obj = object (peer.echo_ior ()),
                      k_obj = object (peer.control_ior ());
    Tovufm::NorthboundFaultManager_var manager = Tovufm::NorthboundFaultManager::_narrow (m_obj);
    Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_narrow (s_obj);
    Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (c_obj);
    TovufmTest::AnyEcho_var echo = TovufmTest::AnyEcho::_narrow (e_obj);
    TovufmTest::PeerControl_var control = TovufmTest::PeerControl::_narrow (k_obj);
    // _narrow returns nil for an object that does not support the interface. The check functions
    // call through these references without testing them, so this has to come first.
    if (CORBA::is_nil (manager) || CORBA::is_nil (supplier) || CORBA::is_nil (consumer)
        || CORBA::is_nil (echo) || CORBA::is_nil (control))
      {
        std::printf ("FAIL  narrowing the peer's references\n");
        return 1;
      }
    // The order matters little for the arguments but puts the ordinary calls first, so a basic
    // fault shows before the special cases.
    check_every_operation (manager, supplier, consumer);
    check_mismatches (manager, supplier);
    check_special_values (manager, supplier, consumer, control);
    check_anys (echo);
  }
  const int status = peer.stop ();
  // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first. A peer ended
  // by a signal counts as a failure too.
  if (!(WIFEXITED (status) && WEXITSTATUS (status) == 0))
    {
      ++failures;
      std::printf ("FAIL  the peer did not exit cleanly on SIGTERM (status %d)\n", status);
    }

  // The simulator, with a POA of our own for the consumer it pushes to. The
  // servant outlives the ORB.
  auto collector = std::make_unique<CollectingConsumer> ();
  {
    CORBA::Object_var poa_object = orb->resolve_initial_references ("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow (poa_object);
    PortableServer::POAManager_var poa_manager = poa->the_POAManager ();
    // The root POA's manager starts in the holding state, in which requests wait; without this
    // call the pushes would not reach the consumer.
    poa_manager->activate ();
    PeerProcess::Options sim_options = options;
    sim_options.mode = "sim";
    // The 3000 here has to agree with the number given to check_sim below, which uses it as the
    // least number of alarms.
    sim_options.extra_args = { "--sim-alarms", "3000", "--sim-new-alarm-ms", "0" };
    PeerProcess sim (argv[1], sim_options);
    CORBA::Object_var m_obj = orb->string_to_object (sim.manager_ior ().c_str ());
    Tovufm::NorthboundFaultManager_var manager = Tovufm::NorthboundFaultManager::_narrow (m_obj);
    // collector is only lent; the unique_ptr outside this block keeps ownership.
    check_sim (poa, collector.get (), manager, 3000);
    const int sim_status = sim.stop ();
    if (!(WIFEXITED (sim_status) && WEXITSTATUS (sim_status) == 0))
      {
        ++failures;
        std::printf ("FAIL  the sim peer did not exit cleanly on SIGTERM (status %d)\n",
                     sim_status);
      }
  }
  // Shuts down the POA while collector still exists, since the unique_ptr frees the servant at the
  // end of main.
  orb->destroy ();
  std::printf ("%s: %d failure(s)\n", failures ? "FAILED" : "PASSED", failures);
  return failures ? 1 : 0;
}
