// What the tests of `tovufm-client watch` share: a simulator with its own log, the
// environment and command line of a watch run, and Python over its JSON Lines.
#ifndef TOVUFM_TESTS_WATCH_WATCH_FIXTURE_H
#define TOVUFM_TESTS_WATCH_WATCH_FIXTURE_H

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PeerProcess.h"
#include "TovufmC.h"
#include "WatchProcess.h"
#include "tao/Arg_Traits_T.h"
#include "tao/Argument.h"
#include "tao/Basic_Arguments.h"
#include "tao/CDR.h"
#include "tao/Invocation_Adapter.h"
#include "tao/ORB.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"

namespace watch_fixture
{

  using Args = std::vector<std::string>;
  using Env = std::map<std::string, std::string>;

  inline std::string read_file (const std::string &path)
  {
    std::ifstream in (path);
    std::ostringstream s;
    s << in.rdbuf ();
    return s.str ();
  }

  inline bool contains (const std::string &text, const std::string &part)
  {
    return text.find (part) != std::string::npos;
  }

  inline long count_of (const std::string &text, const std::string &part)
  {
    long n = 0;
    for (std::size_t at = text.find (part); at != std::string::npos; at = text.find (part, at + 1))
      ++n;
    return n;
  }

  /// A folder for one test's files, removed with what it holds.
  class TempDir
  {
  public:
    TempDir ()
    {
      char pattern[] = "/tmp/tovufm-watch-test-XXXXXX";
      if (::mkdtemp (pattern))
        path_ = pattern;
    }
    ~TempDir () { std::system (("rm -rf '" + path_ + "'").c_str ()); }
    std::string file (const char *name) const { return path_ + "/" + name; }

  private:
    std::string path_;
  };

  /// A simulator for one test, logging to a file of its own. One that ends before the test
  /// ends it, or dies by a signal of its own (a crash, not the SIGKILL of an overdue stop),
  /// fails the test with how it ended and its log.
  class Simulator
  {
  public:
    explicit Simulator (Args extra) : log_ (dir_.file ("sim.log"))
    {
      PeerProcess::Options options;
      options.mode = "sim";
      options.extra_args = std::move (extra);
      options.stderr_path = log_;
      peer_ = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, options);
    }
    ~Simulator ()
    {
      const bool ended_unasked = !ended_by_test_ && !peer_->running ();
      const int status = peer_->stop ();
      if (ended_unasked || (WIFSIGNALED (status) && WTERMSIG (status) != SIGKILL))
        ADD_FAILURE () << (ended_unasked ? "before the test ended it, " : "") << state ();
      peer_.reset ();
    }
    const std::string &manager_ior () const { return peer_->manager_ior (); }
    const std::string &control_ior () const { return peer_->control_ior (); }
    std::string log () const { return read_file (log_); }
    int stop ()
    {
      ended_by_test_ = true;
      return peer_->stop ();
    }
    /// Ends it without its goodbyes, as a crash would.
    void kill ()
    {
      signal (SIGKILL);
      peer_->stop ();
    }
    /// A crash that keeps the state file, as a server that comes back from its database:
    /// no disconnectConsumer, no logout.
    void crash ()
    {
      signal (SIGUSR1);
      peer_->stop ();
    }
    /// Sends @a number to the simulator while it runs (reaped, its pid is -1, and
    /// kill (-1, ...) would signal every process the test may signal).
    void signal (int number)
    {
      ASSERT_TRUE (peer_->running ()) << "signal " << number << " not sent: " << state ();
      if (number == SIGKILL || number == SIGTERM || number == SIGINT || number == SIGUSR1)
        ended_by_test_ = true;
      ::kill (peer_->pid (), number);
    }
    /// For a failure's message: whether it still runs, else how it ended, and its log.
    std::string state () { return "the simulator " + peer_->describe () + "; its log:\n" + log (); }
    /// The subscriptions it holds now.
    long subscriptions () const
    {
      return std::atol (read_file (peer_->ior_dir () + "/subscriptions").c_str ());
    }

  private:
    TempDir dir_;
    std::string log_;
    std::unique_ptr<PeerProcess> peer_;
    bool ended_by_test_ = false;
  };

  /// A token too, so that standard error holds watch's own lines only.
  inline Env env_for (const Simulator &sim, const std::string &wsid)
  {
    return { { "TOVUFM_TARGET", sim.manager_ior () },
             { "TOVUFM_USER", "collector" },
             { "TOVUFM_WSID", wsid },
             { "TOVUFM_TOKEN", "watch-token" } };
  }

  inline std::unique_ptr<WatchProcess> watch (const Env &env, Args args)
  {
    args.insert (args.begin (), { "watch", "--listen", "127.0.0.1:0" });
    return std::make_unique<WatchProcess> (TOVUFM_CLIENT_PATH, args, env);
  }

  /// An ORB of the test's own, for calls it makes itself.
  class TestOrb
  {
  public:
    TestOrb ()
    {
      int argc = 1;
      char name[] = "watch_test";
      char *argv[] = { name, nullptr };
      orb_ = CORBA::ORB_init (argc, argv, "watch_test");
    }
    ~TestOrb () { orb_->destroy (); }
    CORBA::ORB_ptr operator->() const { return orb_.in (); }
    CORBA::ORB_ptr in () const { return orb_.in (); }

  private:
    CORBA::ORB_var orb_;
  };

  /// TovufmTest::PeerControl::failNext, stubbed by hand: the simulator's next call of
  /// @a operation raises @a exception, not completed.
  inline void fail_next (const TestOrb &orb, const std::string &control_ior, const char *operation,
                         const char *exception)
  {
    CORBA::Object_var control = orb->string_to_object (control_ior.c_str ());
    TAO::RetArgument result;
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val op (operation);
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (exception);
    const CORBA::ULong minor = 0;
    CORBA::Char not_completed = 'N'; // the argument refers to it: no temporary
    TAO::Arg_Traits<CORBA::ULong>::in_arg_val code (minor);
    TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val how (not_completed);
    TAO::Argument *args[] = { &result, &op, &name, &code, &how };
    TAO::Invocation_Adapter call (control.in (), args, 5, "failNext", 8, TAO::TAO_CO_NONE);
    call.invoke (nullptr, 0);
  }

  /// The simulator's fault manager, through @a orb.
  inline Tovufm::NorthboundFaultManager_ptr manager_of (const TestOrb &orb, const Simulator &sim)
  {
    CORBA::Object_var object = orb->string_to_object (sim.manager_ior ().c_str ());
    return Tovufm::NorthboundFaultManager::_narrow (object.in ());
  }

  /// An operator of the test's own calls.
  inline Tovufm::OpInfo operator_of (CORBA::Long wsid, const char *user)
  {
    Tovufm::OpInfo op;
    op.Wsid = wsid;
    op.Username = user;
    return op;
  }

  /// Python over the JSON Lines of a run.
  inline std::string eval (const WatchProcess &w, const std::string &expr)
  {
    return json_lines_eval (w.out (), expr);
  }

} // namespace watch_fixture

#endif
