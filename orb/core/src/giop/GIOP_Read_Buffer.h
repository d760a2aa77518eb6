// The octets a connection has received and not yet consumed, read ahead of need: one
// recv() brings a message's header and body, or several messages, at once.
//
// The held octets [begin, end) lie in one block aligned on 8. Compacting keeps an octet's
// address modulo 8 as its caller asks (the phase), so that the octets of a GIOP message
// stay aligned as its sender aligned them, which is how CDR reads them in place.
//
// The block has a fixed size unless a caller asks for more octets held at once than it
// takes (a whole message read at once, a long encapsulation, octets read ahead to back a
// long list). It doubles up to the size kept between messages and grows by half beyond
// it, so that a read ahead a little past that size does not take twice what it needs;
// when a later message starts it shrinks back to the usual size, unless it is only a few
// times that. (Freeing it while the message is still being decoded would hand the
// allocator a hole among the decoded values, which costs more than the block.)
#ifndef TAO_GIOP_READ_BUFFER_H
#define TAO_GIOP_READ_BUFFER_H

#include "giop/GIOP_Socket.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace TAO
{
  namespace giop
  {
    /// Frees a block of Read_Buffer as it was allocated: @a mapped octets unmapped, or
    /// delete[].
    struct Read_Block_Free
    {
      explicit Read_Block_Free (size_t m = 0) noexcept : mapped (m) {}
      void operator() (std::uint64_t *p) const
      {
        if (this->mapped != 0)
          ::munmap (p, this->mapped);
        else
          delete[] p;
      }
      size_t mapped;
    };

    class Read_Buffer
    {
    public:
      static constexpr size_t usual_size = 64 * 1024;
      static constexpr size_t kept_size = 1024 * 1024;

      Read_Buffer () = default;
      Read_Buffer (const Read_Buffer &) = delete;
      Read_Buffer &operator= (const Read_Buffer &) = delete;

      char *base () { return reinterpret_cast<char *> (this->words_.get ()); }
      size_t capacity () const { return this->capacity_; }
      char *begin () { return this->base () + this->begin_; }
      char *end () { return this->base () + this->end_; }
      size_t held () const { return this->end_ - this->begin_; }
      bool empty () const { return this->end_ == this->begin_; }

      void consume (size_t n)
      {
        assert (n <= this->held ());
        this->begin_ += n;
      }
      /// Forgets everything held.
      void clear () { this->begin_ = this->end_ = 0; }
      /// Forgets everything held and gives back the block.
      void release ()
      {
        this->clear ();
        this->words_.reset ();
        this->capacity_ = 0;
      }

      /// Makes room for at least @a room more octets after those held, moving them
      /// (or into a larger block) so that begin's address is @a phase modulo 8.
      void make_room (size_t room, size_t phase)
      {
        phase %= 8;
        size_t const held = this->held ();
        if (this->words_ != nullptr && this->capacity_ - this->end_ >= room
            && this->begin_ % 8 == phase)
          return;
        size_t need = phase + held + room;
        if (need <= this->capacity_)
          {
            std::memmove (this->base () + phase, this->begin (), held);
          }
        else
          {
            size_t cap = this->capacity_ < usual_size ? usual_size : this->capacity_;
            while (cap < need)
              cap = cap < kept_size ? cap * 2 : (cap + cap / 2 + 7) / 8 * 8;
            if (this->words_.get_deleter ().mapped != 0)
              {
                // A mapped block grows by moving its pages, not its octets: it does not
                // take its old size twice while it is copied.
                this->remap (cap);
                std::memmove (this->base () + phase, this->begin (), held);
              }
            else
              {
                Block bigger = this->allocate (cap);
                if (held != 0)
                  std::memcpy (reinterpret_cast<char *> (bigger.get ()) + phase, this->begin (),
                               held);
                this->words_ = std::move (bigger);
              }
            this->capacity_ = cap;
          }
        this->begin_ = phase;
        this->end_ = phase + held;
      }

      /// Back to the usual size once a large message is done, keeping what is held. A
      /// block up to a few times the usual size is kept, for the next large message.
      void shrink ()
      {
        if (this->capacity_ <= kept_size || this->held () > usual_size / 2)
          return;
        size_t const phase = this->begin_ % 8;
        Block usual = this->allocate (usual_size);
        std::memcpy (reinterpret_cast<char *> (usual.get ()) + phase, this->begin (),
                     this->held ());
        this->end_ = phase + this->held ();
        this->begin_ = phase;
        this->words_ = std::move (usual);
        this->capacity_ = usual_size;
      }

      /// Moves the @a n held octets after the first @a keep ones down over the @a gap
      /// octets that follow those @a keep: removes a fragment header from between the
      /// bodies it separates.
      void remove (size_t keep, size_t gap)
      {
        assert (keep + gap <= this->held ());
        char *const at = this->begin () + keep;
        std::memmove (at, at + gap, this->held () - keep - gap);
        this->end_ -= gap;
      }

      /// Moves the first @a keep held octets up by @a gap over what follows them (octets
      /// already parsed): the other way to remove a fragment header, cheaper when little
      /// is kept. Keeps the phase only when @a gap is a multiple of 8.
      void lift (size_t keep, size_t gap)
      {
        assert (keep + gap <= this->held ());
        std::memmove (this->begin () + gap, this->begin (), keep);
        this->begin_ += gap;
      }

      /// Copies @a n octets in after those held (make_room () made the room).
      void append (const char *octets, size_t n)
      {
        assert (this->words_ != nullptr && this->capacity_ - this->end_ >= n);
        std::memcpy (this->end (), octets, n);
        this->end_ += n;
      }

      /// Receives what has arrived into the free space (there must be some).
      Io_Status fill (Socket &socket, const Deadline &deadline, size_t &received)
      {
        assert (this->words_ != nullptr && this->end_ < this->capacity_);
        Io_Status const s =
          socket.recv_some (this->end (), this->capacity_ - this->end_, deadline, received);
        this->end_ += received;
        assert (this->end_ <= this->capacity_);
        return s;
      }

      /// Blocks beyond the usual size are mapped from the system and unmapped when given
      /// up, not taken from the allocator, which keeps much of what it is given back in
      /// the arena of the thread that freed it: a server whose connections take turns at
      /// large messages would keep many times what they hold at once.
      void map_large_blocks () { this->map_large_ = true; }

    private:
      typedef std::unique_ptr<std::uint64_t[], Read_Block_Free> Block;

      Block allocate (size_t octets) const
      {
        if (this->map_large_ && octets > usual_size)
          {
            void *const p =
              ::mmap (nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
              throw std::bad_alloc ();
            return Block (static_cast<std::uint64_t *> (p), Read_Block_Free (octets));
          }
        return Block (new std::uint64_t[octets / 8]);
      }

      void remap (size_t octets)
      {
        void *const p = ::mremap (this->words_.get (), this->words_.get_deleter ().mapped, octets,
                                  MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
          throw std::bad_alloc ();
        this->words_.release ();
        this->words_ = Block (static_cast<std::uint64_t *> (p), Read_Block_Free (octets));
      }

      Block words_;
      bool map_large_ = false;
      size_t capacity_ = 0;
      size_t begin_ = 0;
      size_t end_ = 0;
    };
  }
}

#endif /* TAO_GIOP_READ_BUFFER_H */
