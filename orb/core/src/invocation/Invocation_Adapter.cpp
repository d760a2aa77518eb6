#include "tao/Invocation_Adapter.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"
#include "tao/SystemException.h"
#include "tao/CDR.h"

#include "giop/GIOP_Client.h"
#include "invocation/Stub_Routing.h"
#include "invocation/User_Exception_Reply.h"
#include "invocation/Call_Timeouts.h"

#include "ace/Log_Msg.h"

namespace
{
  /// Forwards followed in one call before it gives up with TRANSIENT.
  const int max_forwards = 10;

  /// CORBA's minor codes: TRANSIENT "no usable profile", BAD_INV_ORDER "ORB has shut
  /// down".
  const CORBA::ULong no_usable_profile = CORBA::OMGVMCID | 2;
  const CORBA::ULong orb_shut_down = CORBA::OMGVMCID | 4;

  /// Reads the reference a LOCATION_FORWARD reply carries and keeps its targets; raises
  /// the user exception of a USER_EXCEPTION reply from the operation's table.
  class Reply_Decoder : public TAO::giop::Reply_Handler
  {
  public:
    Reply_Decoder (const TAO::Exception_Data *exceptions, size_t count)
      : exceptions_ (exceptions), count_ (count)
    {
    }

    void forward (TAO_InputCDR &body, bool permanent) override
    {
      CORBA::Object_ptr raw = nullptr;
      if (!(body >> raw))
        throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
      CORBA::Object_var obj (raw);
      if (CORBA::is_nil (obj.in ()))
        throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
      CORBA::Object::tao_object_initialize (obj.in ());
      this->targets = obj->_stubobj ()->routing ().base ();
      this->permanent = permanent;
    }

    void user_exception (TAO_InputCDR &body) override
    {
      TAO::details::raise_user_exception (body, this->exceptions_, this->count_);
    }

    TAO::Target_List_ptr targets;
    bool permanent = false;

  private:
    const TAO::Exception_Data *const exceptions_;
    size_t const count_;
  };

  /// The request did not reach the object: another address may be tried.
  bool not_delivered (const CORBA::SystemException &e)
  {
    return e.completed () == CORBA::COMPLETED_NO
      && (dynamic_cast<const CORBA::TRANSIENT *> (&e) != nullptr
          || dynamic_cast<const CORBA::COMM_FAILURE *> (&e) != nullptr);
  }

  /// A count on the ORB core for the time of the call.
  class Core_Guard
  {
  public:
    explicit Core_Guard (TAO_ORB_Core *core) : core_ (core) {}
    ~Core_Guard ()
    {
      if (this->core_ != nullptr)
        this->core_->_decr_refcount ();
    }
    Core_Guard (const Core_Guard &) = delete;
    Core_Guard &operator= (const Core_Guard &) = delete;

  private:
    TAO_ORB_Core *core_;
  };
}

TAO::Invocation_Adapter::~Invocation_Adapter () = default;

void
TAO::Invocation_Adapter::invoke (Exception_Data *ex_data, unsigned long ex_count)
{
  if (this->target_ == nullptr || this->arg_count_ < 0)
    throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
  if (this->mode_ != TAO_SYNCHRONOUS_INVOCATION)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  if (!this->target_->is_evaluated ())
    CORBA::Object::tao_object_initialize (this->target_);
  TAO_Stub *stub = this->target_->_stubobj ();
  if (stub == nullptr)
    throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);

  // A reference read from a stream that knew no ORB is served by the default one.
  TAO_ORB_Core *core = stub->orb_core ();
  TAO_ORB_Core *borrowed = core == nullptr ? TAO_ORB_Core::duplicate_default () : nullptr;
  Core_Guard guard (borrowed);
  if (core == nullptr)
    core = borrowed;
  giop::Client *const client = core == nullptr ? nullptr : core->client_for_call ();
  if (client == nullptr)
    throw CORBA::BAD_INV_ORDER (orb_shut_down, CORBA::COMPLETED_NO);
  const int debug = core->debug_level ();
  const bool response_expected = this->type_ == TAO_TWOWAY_INVOCATION;
  giop::Call_Settings settings;
  details::fill_call_timeouts (*stub, *core, settings);

  Stub_Routing &routing = stub->routing ();
  Stub_Routing::Route route = routing.current ();
  size_t next = 0;
  int forwards = 0;
  bool fell_back = false;
  Reply_Decoder forwarder (ex_data, ex_data == nullptr ? 0 : static_cast<size_t> (ex_count));
  for (;;)
    {
      if (next >= route.targets->size ())
        throw CORBA::TRANSIENT (no_usable_profile, CORBA::COMPLETED_NO);
      giop::Outcome outcome;
      try
        {
          outcome = client->invoke ((*route.targets)[next], this->operation_, this->op_len_,
                                    this->args_, static_cast<size_t> (this->arg_count_),
                                    response_expected, forwarder, settings);
        }
      catch (const CORBA::SystemException &e)
        {
          if (!not_delivered (e))
            throw;
          if (next + 1 < route.targets->size ())
            {
              ++next;
              continue;
            }
          if (route.forwarded && !fell_back)
            {
              // The forwarded address is gone: back to the reference's own, once.
              if (debug > 0)
                ACE_DEBUG ((LM_DEBUG,
                            ACE_TEXT ("TAO (%P|%t) - Invocation_Adapter::invoke, %C: ")
                            ACE_TEXT ("forwarded target unreachable (%C), using the original\n"),
                            this->operation_, e._name ()));
              routing.forget_forward (route.targets);
              route = routing.base_route ();
              next = 0;
              fell_back = true;
              continue;
            }
          throw;
        }
      if (outcome == giop::Outcome::completed)
        return;

      if (++forwards > max_forwards)
        throw CORBA::TRANSIENT (0, CORBA::COMPLETED_NO);
      if (debug > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - Invocation_Adapter::invoke, %C: ")
                    ACE_TEXT ("LOCATION_FORWARD%C, hop %d\n"),
                    this->operation_, forwarder.permanent ? "_PERM" : "", forwards));
      routing.forward (forwarder.targets, forwarder.permanent);
      route = Stub_Routing::Route {forwarder.targets.get (), !forwarder.permanent,
                                   forwarder.targets};
      next = 0;
    }
}
