// The calls that abandon_calls () (tao/Call_Abandon.h) can end: each registers the socket
// it waits on, while it connects and from its request to the end of its reply.
#ifndef TAO_GIOP_CALL_ABANDON_H
#define TAO_GIOP_CALL_ABANDON_H

namespace TAO
{
  namespace giop
  {
    class Abandonable_Call
    {
    public:
      /// Registers @a fd; throws COMM_FAILURE (call_abandoned, COMPLETED_NO) while calls
      /// are abandoned. A call beyond the registry's room is not abandonable, but runs.
      explicit Abandonable_Call (int fd);
      ~Abandonable_Call ();
      Abandonable_Call (const Abandonable_Call &) = delete;

      /// True once abandon_calls () has shut the socket down.
      bool abandoned () const;
      Abandonable_Call &operator= (const Abandonable_Call &) = delete;

    private:
      void release ();

      int slot_ = -1;
      int fd_;
    };
  }
}

#endif /* TAO_GIOP_CALL_ABANDON_H */
