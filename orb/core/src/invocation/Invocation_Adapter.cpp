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
      // A failed extraction means a malformed reply body.
      if (!(body >> raw))
        throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
      // Takes ownership at once, so the reference is released on the throws below too.
      CORBA::Object_var obj (raw);
      if (CORBA::is_nil (obj.in ()))
        throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
      CORBA::Object::tao_object_initialize (obj.in ());
      // The shared pointer keeps the target list alive after obj and its stub are released at the
      // end of this function.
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

  /// The ORB core that serves a call through a stub and its transport. A reference read
  /// from a stream that knew no ORB is served by the default one, counted for the call.
  class Call_Core
  {
  public:
    explicit Call_Core (TAO_Stub &stub) : core_ (stub.orb_core ()), borrowed_ (nullptr)
    {
      if (this->core_ == nullptr)
        this->core_ = this->borrowed_ = TAO_ORB_Core::duplicate_default ();
      this->client_ = this->core_ == nullptr ? nullptr : this->core_->client_for_call ();
      if (this->client_ == nullptr)
        {
          this->release ();
          throw CORBA::BAD_INV_ORDER (orb_shut_down, CORBA::COMPLETED_NO);
        }
    }
    ~Call_Core () { this->release (); }
    Call_Core (const Call_Core &) = delete;
    Call_Core &operator= (const Call_Core &) = delete;

    TAO_ORB_Core &core () const { return *this->core_; }
    TAO::giop::Client &client () const { return *this->client_; }

  private:
    void release ()
    {
      if (this->borrowed_ != nullptr)
        this->borrowed_->_decr_refcount ();
      this->borrowed_ = nullptr;
    }

    TAO_ORB_Core *core_;
    TAO_ORB_Core *borrowed_;
    TAO::giop::Client *client_ = nullptr;
  };

  /// The targets one call goes through: the reference's current ones in order; after a
  /// forwarded target that cannot be reached, the reference's own, once; after a
  /// LOCATION_FORWARD, the ones it names (at most max_forwards per call).
  class Route_Walk
  {
  public:
    Route_Walk (TAO::Stub_Routing &routing, const char *operation, int debug)
      : routing_ (routing), route_ (routing.current ()), operation_ (operation), debug_ (debug)
    {
    }

    /// The target to send to; TRANSIENT when none is left.
    const TAO::giop::Target &target () const
    {
      if (this->next_ >= this->route_.targets->size ())
        throw CORBA::TRANSIENT (no_usable_profile, CORBA::COMPLETED_NO);
      return (*this->route_.targets)[this->next_];
    }

    /// After @a e, which left the request undelivered: true when another target is there
    /// to try.
    bool next_after (const CORBA::SystemException &e)
    {
      if (this->next_ + 1 < this->route_.targets->size ())
        {
          ++this->next_;
          return true;
        }
      if (!this->route_.forwarded || this->fell_back_)
        return false;
      // The forwarded address is gone: back to the reference's own, once.
      if (this->debug_ > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - Invocation_Adapter::invoke, %C: ")
                      ACE_TEXT ("forwarded target unreachable (%C), using the original\n"),
                    this->operation_, e._name ()));
      this->routing_.forget_forward (this->route_.targets);
      this->route_ = this->routing_.base_route ();
      this->next_ = 0;
      this->fell_back_ = true;
      return true;
    }

    /// Goes on with the targets @a forward read from a LOCATION_FORWARD reply, which the
    /// reference keeps for later calls too.
    void forward (const Reply_Decoder &forward)
    {
      if (++this->forwards_ > max_forwards)
        throw CORBA::TRANSIENT (0, CORBA::COMPLETED_NO);
      if (this->debug_ > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - Invocation_Adapter::invoke, %C: ")
                      ACE_TEXT ("LOCATION_FORWARD%C, hop %d\n"),
                    this->operation_, forward.permanent ? "_PERM" : "", this->forwards_));
      this->routing_.forward (forward.targets, forward.permanent);
      this->route_ =
        TAO::Stub_Routing::Route{ forward.targets.get (), !forward.permanent, forward.targets };
      this->next_ = 0;
    }

  private:
    TAO::Stub_Routing &routing_;
    TAO::Stub_Routing::Route route_;
    const char *const operation_;
    int const debug_;
    size_t next_ = 0;
    int forwards_ = 0;
    bool fell_back_ = false;
  };
}

TAO::Invocation_Adapter::~Invocation_Adapter () = default;

TAO_Stub &
TAO::Invocation_Adapter::target_stub () const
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
  return *stub;
}

void
TAO::Invocation_Adapter::invoke (Exception_Data *ex_data, unsigned long ex_count)
{
  TAO_Stub &stub = this->target_stub ();
  Call_Core const core (stub);
  giop::Call_Settings settings;
  details::fill_call_timeouts (stub, core.core (), settings);
  Reply_Decoder decoder (ex_data, ex_data == nullptr ? 0 : static_cast<size_t> (ex_count));
  Route_Walk walk (stub.routing (), this->operation_, core.core ().debug_level ());
  bool const response_expected = this->type_ == TAO_TWOWAY_INVOCATION;
  for (;;)
    {
      giop::Outcome outcome;
      try
        {
          outcome = core.client ().invoke (walk.target (), this->operation_, this->op_len_,
                                           this->args_, static_cast<size_t> (this->arg_count_),
                                           response_expected, decoder, settings);
        }
      catch (const CORBA::SystemException &e)
        {
          if (!not_delivered (e) || !walk.next_after (e))
            throw;
          continue;
        }
      if (outcome == giop::Outcome::completed)
        return;
      walk.forward (decoder);
    }
}
