// A small interface for the server-side tests, with its skeleton and client calls written
// by hand as generated code would be ("IDL:Test/Echo:1.0"):
//
//   long add (in long a, in long b);
//   string echo (in string s);
//   void fail (in long how);          // 0 BAD_PARAM, 1 a C++ exception, 2 WrongPolicy
//   void pause (in long ms);          // sleeps, counting the calls under way
//   long relay (in Object target, in long a);   // calls target.add (a, 1) from the upcall
//   oneway void note (in long v);
//   void stop (in long wait);         // orb->shutdown (wait != 0) from the upcall
//   long early (in long ms);          // the reply (ms + 1) completed, then ms of sleep and
//                                     // BAD_PARAM, which is no answer any more
//   void count (in long n);           // replies with the n longs 0 .. n-1, one value each
#ifndef TOVUFM_TEST_ECHO_SERVANT_H
#define TOVUFM_TEST_ECHO_SERVANT_H

#include "tao/PortableServer/PortableServer.h"
#include "tao/ORB.h"
#include "tao/Basic_Arguments.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Object_Argument_T.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/SystemException.h"
#include "tao/UB_String_Arguments.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace echo_test
{
  const char echo_id[] = "IDL:Test/Echo:1.0";

  // ------------------------------------------------------------------ client calls

  template <size_t N>
  void invoke (CORBA::Object_ptr target, TAO::Argument *(&args)[N], const char *op,
               TAO::Invocation_Type type = TAO::TAO_TWOWAY_INVOCATION)
  {
    TAO::Invocation_Adapter call (target, args, static_cast<int> (N), op, std::strlen (op),
                                  TAO::TAO_CO_THRU_POA_STRATEGY, type,
                                  TAO::TAO_SYNCHRONOUS_INVOCATION);
    call.invoke (nullptr, 0);
  }

  inline CORBA::Long add (CORBA::Object_ptr target, CORBA::Long a, CORBA::Long b)
  {
    TAO::Arg_Traits<CORBA::Long>::ret_val result;
    TAO::Arg_Traits<CORBA::Long>::in_arg_val x (a);
    TAO::Arg_Traits<CORBA::Long>::in_arg_val y (b);
    TAO::Argument *args[] = { &result, &x, &y };
    invoke (target, args, "add");
    return result.retn ();
  }

  inline char *echo (CORBA::Object_ptr target, const char *s)
  {
    TAO::Arg_Traits<CORBA::Char *>::ret_val result;
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val x (s);
    TAO::Argument *args[] = { &result, &x };
    invoke (target, args, "echo");
    return result.retn ();
  }

  inline void long_call (CORBA::Object_ptr target, const char *op, CORBA::Long v,
                         TAO::Invocation_Type type = TAO::TAO_TWOWAY_INVOCATION)
  {
    TAO::RetArgument result;
    TAO::Arg_Traits<CORBA::Long>::in_arg_val x (v);
    TAO::Argument *args[] = { &result, &x };
    invoke (target, args, op, type);
  }

  inline CORBA::Long relay (CORBA::Object_ptr target, CORBA::Object_ptr next, CORBA::Long a)
  {
    TAO::Arg_Traits<CORBA::Long>::ret_val result;
    TAO::Arg_Traits<CORBA::Object>::in_arg_val x (next);
    TAO::Arg_Traits<CORBA::Long>::in_arg_val y (a);
    TAO::Argument *args[] = { &result, &x, &y };
    invoke (target, args, "relay");
    return result.retn ();
  }

  // ------------------------------------------------------------------ the servant

  class Echo : public virtual PortableServer::ServantBase
  {
  public:
    const char *_interface_repository_id () const override { return echo_id; }

    CORBA::Boolean _is_a (const char *id) override
    {
      return std::strcmp (id, echo_id) == 0 || PortableServer::ServantBase::_is_a (id);
    }

    /// _this () as a skeleton's _this () calls it.
    CORBA::Object_ptr _this_object_for_test () { return this->_this_object (); }

    /// The ORB "stop" shuts down (not counted).
    CORBA::ORB_ptr orb = nullptr;

    std::atomic<int> under_way{ 0 };
    std::atomic<int> notes{ 0 };
    std::atomic<CORBA::Long> last_note{ 0 };

    void _dispatch (TAO_ServerRequest &r) override
    {
      std::string const op (r.operation (), r.operation_length ());
      TAO_InputCDR &in = r.incoming ();
      if (op == "add")
        {
          CORBA::Long a = 0, b = 0;
          if (!(in >> a) || !(in >> b))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          r.reply () << CORBA::Long (a + b);
        }
      else if (op == "echo")
        {
          CORBA::String_var s;
          if (!(in >> s.out ()))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          r.reply () << s.in ();
        }
      else if (op == "fail")
        {
          CORBA::Long how = 0;
          if (!(in >> how))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          r.reply ();
          if (how == 0)
            throw CORBA::BAD_PARAM (7, CORBA::COMPLETED_YES);
          if (how == 1)
            throw std::runtime_error ("servant failure");
          throw PortableServer::POA::WrongPolicy ();
        }
      else if (op == "pause")
        {
          CORBA::Long ms = 0;
          if (!(in >> ms))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          ++this->under_way;
          std::this_thread::sleep_for (std::chrono::milliseconds (ms));
          --this->under_way;
          r.reply ();
        }
      else if (op == "relay")
        {
          CORBA::Object_var next;
          CORBA::Long a = 0;
          if (!(in >> next.out ()) || !(in >> a))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          CORBA::Long const sum = add (next.in (), a, 1);
          r.reply () << sum;
        }
      else if (op == "note")
        {
          CORBA::Long v = 0;
          if (!(in >> v))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          this->last_note = v;
          ++this->notes;
        }
      else if (op == "early")
        {
          CORBA::Long ms = 0;
          if (!(in >> ms))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          ++this->under_way; // before the reply leaves, for the client to see
          r.reply () << CORBA::Long (ms + 1);
          r.reply_complete ();
          std::this_thread::sleep_for (std::chrono::milliseconds (ms));
          --this->under_way;
          throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_YES);
        }
      else if (op == "count")
        {
          CORBA::Long n = 0;
          if (!(in >> n))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          TAO_OutputCDR &out = r.reply ();
          for (CORBA::Long i = 0; i < n; ++i)
            if (!(out << i))
              throw CORBA::MARSHAL (0, CORBA::COMPLETED_YES);
        }
      else if (op == "stop")
        {
          CORBA::Long wait = 0;
          if (!(in >> wait))
            throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
          this->orb->shutdown (wait != 0);
          r.reply ();
        }
      else if (!this->_dispatch_builtin (r))
        throw CORBA::BAD_OPERATION (0, CORBA::COMPLETED_NO);
    }
  };
}

#endif /* TOVUFM_TEST_ECHO_SERVANT_H */
