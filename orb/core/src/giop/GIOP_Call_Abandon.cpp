#include "giop/GIOP_Call_Abandon.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/Call_Abandon.h"

#include <sys/socket.h>

#include <atomic>
#include <sched.h>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      // A slot holds the descriptor a call waits on, or one of these. A fixed array of
      // lock-free atomics, so that a signal handler may walk it.
      const int free_slot = -1;
      const int shutting_down = -2; // abandon_calls () owns it until it has shut it down
      const int abandoned = -3;     // shut down; the call still owns it

      const int slot_count = 64;
      std::atomic<int> slots[slot_count];
      std::atomic<bool> refusing (false);

      static_assert (std::atomic<int>::is_always_lock_free, "used from signal handlers");

      struct Slots_Init
      {
        Slots_Init ()
        {
          for (auto &s : slots)
            s.store (free_slot);
        }
      } const slots_init;
    }

    Abandonable_Call::Abandonable_Call (int fd) : fd_ (fd)
    {
      for (int i = 0; i < slot_count && this->slot_ < 0 && fd >= 0; ++i)
        {
          int expected = free_slot;
          if (slots[i].compare_exchange_strong (expected, fd))
            this->slot_ = i;
        }
      // Registered first, then checked: abandon_calls () sets the flag before it walks the
      // slots, so a call either sees the flag or is found in its slot.
      if (refusing.load ())
        {
          this->release ();
          throw CORBA::COMM_FAILURE (minor::call_abandoned, CORBA::COMPLETED_NO);
        }
    }

    Abandonable_Call::~Abandonable_Call ()
    {
      this->release ();
    }

    bool Abandonable_Call::abandoned () const
    {
      return this->slot_ >= 0 && slots[this->slot_].load () != this->fd_;
    }

    void Abandonable_Call::release ()
    {
      if (this->slot_ < 0)
        return;
      std::atomic<int> &slot = slots[this->slot_];
      int expected = this->fd_;
      if (!slot.compare_exchange_strong (expected, free_slot))
        {
          // abandon_calls () is shutting the socket down on another thread: the descriptor
          // must stay open until it has.
          while (slot.load () == shutting_down)
            sched_yield ();
          slot.store (free_slot);
        }
      this->slot_ = -1;
    }
  }

  void abandon_calls ()
  {
    using namespace giop;
    refusing.store (true);
    for (auto &slot : slots)
      {
        int fd = slot.load ();
        if (fd >= 0 && slot.compare_exchange_strong (fd, shutting_down))
          {
            ::shutdown (fd, SHUT_RDWR);
            slot.store (abandoned);
          }
      }
  }

  void resume_calls ()
  {
    giop::refusing.store (false);
  }
}
