// The GIOP client transport as the invocation path sees it: one call sends one request to
// a target and brings the reply back into the argument objects.
//
#ifndef TAO_GIOP_CLIENT_H
#define TAO_GIOP_CLIENT_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TAO_InputCDR;

namespace TAO
{
  class Argument;

  namespace tls
  {
    class Context;
  }

  namespace giop
  {
    /// Settings of the transport, filled from the ORB's -ORB options.
    struct Options
    {
      unsigned long connect_timeout_ms = 10000;
      /// 0: wait for a reply as long as it takes.
      unsigned long roundtrip_timeout_ms = 0;
      /// Largest GIOP message (header included) the client accepts or sends.
      CORBA::ULong max_message_size = 64u * 1024u * 1024u;
      /// A GIOP 1.2 request written past this many octets leaves in Fragments as its
      /// arguments are written; 0: requests go whole.
      size_t fragment_size = 16u * 1024u;
      int debug_level = 0;
      /// IIOP over TLS: the context TLS endpoints are connected with (null: one with the
      /// defaults, the system's trust store), and whether plain endpoints are refused, so
      /// that no request is ever sent in clear.
      std::shared_ptr<tls::Context> tls;
      bool tls_required = false;
    };

    class Endpoint_Entry;
    class Bidir_Host;
    class Bidir_Routes;

    /// The connection cache's entry of an endpoint (giop/GIOP_Connection_Cache.h),
    /// remembered from the endpoint's first call on, so that later calls find their idle
    /// connection without looking the endpoint up by name. Holds a count of the entry. A
    /// copy starts empty: it may become another endpoint.
    class TAO_Export Endpoint_Entry_Slot
    {
    public:
      Endpoint_Entry_Slot () = default;
      Endpoint_Entry_Slot (const Endpoint_Entry_Slot &) noexcept {}
      Endpoint_Entry_Slot &operator= (const Endpoint_Entry_Slot &);
      ~Endpoint_Entry_Slot ();

      Endpoint_Entry *get () const { return this->entry_.load (std::memory_order_acquire); }
      /// Remembers @a e unless an entry is remembered already; set once, never replaced,
      /// so a call may use what get () gave for as long as the endpoint lives.
      void remember (Endpoint_Entry &e) const;

    private:
      mutable std::atomic<Endpoint_Entry *> entry_{ nullptr };
    };

    struct Endpoint
    {
      std::string host;
      CORBA::UShort port = 0;
      /// port is a TLS port (TAG_SSL_SEC_TRANS): connect with TLS, verifying host.
      bool tls = false;
      /// Filled by the transport; not part of the endpoint's value.
      Endpoint_Entry_Slot entry{};
    };

    /// Where one request goes: the addresses of the target's IIOP profile(s) in order of
    /// preference, the GIOP version and the object key.
    struct Target
    {
      std::vector<Endpoint> endpoints;
      CORBA::Octet giop_major = 1;
      CORBA::Octet giop_minor = 2;
      std::string object_key;
      /// The profile announced code sets: send the code set service context.
      bool send_code_sets = false;
      CORBA::ULong char_codeset = 0x00010001;  // ISO 8859-1
      CORBA::ULong wchar_codeset = 0x00010109; // UTF-16
      /// A profile of the reference requires TLS (TAG_SSL_SEC_TRANS target_requires):
      /// plain endpoints are refused, as with Options::tls_required.
      bool tls_required = false;
    };

    /// What one call sets for itself: its time-outs (the ORB's options, or the policies
    /// in force for the reference).
    struct Call_Settings
    {
      unsigned long connect_timeout_ms = 10000;
      /// 0: wait for the reply as long as it takes.
      unsigned long roundtrip_timeout_ms = 0;
    };

    /// Told of the replies whose body the transport cannot decode itself, since it knows
    /// neither references nor an operation's exceptions; the invocation layer does.
    class TAO_Export Reply_Handler
    {
    public:
      virtual ~Reply_Handler () = default;
      /// LOCATION_FORWARD or LOCATION_FORWARD_PERM: reads the new object reference from
      /// @a body (positioned at it) and re-targets the call.
      virtual void forward (TAO_InputCDR &body, bool permanent) = 0;
      /// USER_EXCEPTION: reads the exception @a body holds (positioned at its repository
      /// id) and throws it. By default, knowing none: UNKNOWN (OMGVMCID | 1, COMPLETED_YES).
      virtual void user_exception (TAO_InputCDR &body);
    };

    enum class Outcome
    {
      completed, // the reply was decoded into the arguments
      forwarded  // the handler was told; the caller retries on the new target
    };

    class TAO_Export Client
    {
    public:
      explicit Client (const Options &options);
      ~Client ();
      Client (const Client &) = delete;
      Client &operator= (const Client &) = delete;

      /// Sends @a operation with a body made by marshal() of args[1..nargs), waits for the
      /// reply and, on NO_EXCEPTION, demarshal()s args[0..nargs) in order. A SYSTEM_EXCEPTION
      /// reply is thrown as the matching CORBA::SystemException; local failures throw
      /// TRANSIENT, COMM_FAILURE, MARSHAL, TIMEOUT, IMP_LIMIT... with a fitting completion
      /// status. Connections are cached per endpoint and shared by threads.
      ///
      /// - GIOP versions above 1.2 are spoken to in 1.2.
      /// - A USER_EXCEPTION reply goes to @a handler, which throws it.
      /// - The round-trip time-out runs from the call to the last octet of the reply,
      ///   connecting included; each endpoint gets connect_timeout_ms (0: the system's).
      ///   Both come from @a settings.
      /// - The request goes out again, on a new connection, only when the server cannot
      ///   have acted on it: once when it could not be written whole, and up to three
      ///   times when the server answers CloseConnection.
      /// - Every minor code is listed in giop/GIOP_Minor_Codes.h.
      ///
      /// Safe to call from several threads at once: each call holds its connection alone.
      Outcome invoke (const Target &target, const char *operation, size_t operation_length,
                      Argument *const *args, size_t nargs, bool response_expected,
                      Reply_Handler &handler, const Call_Settings &settings);
      /// The same with the time-outs of options () and no user exceptions.
      Outcome
      invoke (const Target &target, const char *operation, size_t operation_length,
              Argument *const *args, size_t nargs, bool response_expected, Reply_Handler &handler);

      const Options &options () const;

      /// Bidirectional GIOP: from now on every GIOP 1.2 connection this client opens
      /// carries @a host's offer (its listen points) and is served by @a host, which
      /// outlives the client.
      void offer_bidir (Bidir_Host &host);
      /// The open bidirectional connections calls to an address go over.
      Bidir_Routes &bidir_routes ();

      /// Out of service (the ORB shut down): idle connections close now, and those of
      /// requests under way when they are done.
      void retire ();

    private:
      struct Impl;
      std::unique_ptr<Impl> impl_;
    };
  }
}

#endif /* TAO_GIOP_CLIENT_H */
