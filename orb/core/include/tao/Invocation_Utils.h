// The constants a stub passes to the invocation adapter.
#ifndef TAO_INVOCATION_UTILS_H
#define TAO_INVOCATION_UTILS_H

namespace TAO
{
  /// How a call to an object in the caller's own process may be carried out (a bit set).
  /// This ORB does not collocate: a call on an object that its own server side serves
  /// goes out as a GIOP request too, over the loopback connection to that server side.
  enum Collocation_Strategy
  {
    TAO_CO_NONE = 0x0,
    TAO_CO_THRU_POA_STRATEGY = 0x1,
    TAO_CO_DIRECT_STRATEGY = 0x2
  };

  enum Invocation_Type
  {
    /// No reply is expected.
    TAO_ONEWAY_INVOCATION = 0,
    TAO_TWOWAY_INVOCATION = 1
  };

  enum Invocation_Mode
  {
    /// The caller blocks until the reply has been read.
    TAO_SYNCHRONOUS_INVOCATION = 0,
    TAO_ASYNCHRONOUS_CALLBACK_INVOCATION = 1,
    TAO_ASYNCHRONOUS_POLLER_INVOCATION = 2,
    TAO_DII_INVOCATION = 3,
    TAO_DII_DEFERRED_INVOCATION = 4
  };
}

#endif /* TAO_INVOCATION_UTILS_H */
