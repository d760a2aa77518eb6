// The octets of one incoming GIOP message, header included, in a buffer aligned on 8 as
// ACE_InputCDR requires. CDR alignment is computed on addresses, so starting the message
// at an aligned address makes every offset in the message align as the sender aligned it.
//
// The buffer belongs to a connection and is reused for each of its replies; it grows as
// octets arrive, never ahead of them by more than it already holds (or 64 KB), so that a
// peer that announces a huge message and sends little makes the client hold little.
#ifndef TAO_GIOP_MESSAGE_BUFFER_H
#define TAO_GIOP_MESSAGE_BUFFER_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace TAO
{
  namespace giop
  {
    class Message_Buffer
    {
    public:
      char *data () { return reinterpret_cast<char *> (this->words_.get ()); }
      const char *data () const { return reinterpret_cast<const char *> (this->words_.get ()); }
      size_t capacity () const { return this->capacity_; }

      /// Makes room for at least @a size octets, keeping the first @a keep. Grows
      /// geometrically, but never past @a limit (the size of the message being read).
      void reserve (size_t size, size_t keep, size_t limit)
      {
        if (size <= this->capacity_)
          return;
        size_t cap = this->capacity_ == 0 ? initial_size : this->capacity_;
        while (cap < size)
          cap *= 2;
        if (cap > limit)
          cap = limit < size ? size : limit;
        std::unique_ptr<std::uint64_t[]> bigger (new std::uint64_t[(cap + 7) / 8]);
        if (keep != 0)
          std::memcpy (bigger.get (), this->words_.get (), keep);
        this->words_ = std::move (bigger);
        this->capacity_ = cap;
      }

      /// Gives back the memory of an unusually large message once it has been read.
      void trim ()
      {
        if (this->capacity_ > retained_size)
          {
            this->words_.reset ();
            this->capacity_ = 0;
          }
      }

      /// How far the buffer may grow ahead of the @a held octets already read.
      static size_t growth_step (size_t held) { return held > chunk_size ? held : chunk_size; }

    private:
      static const size_t initial_size = 4096;
      static const size_t chunk_size = 64 * 1024;
      static const size_t retained_size = 1024 * 1024;

      std::unique_ptr<std::uint64_t[]> words_;
      size_t capacity_ = 0;
    };
  }
}

#endif /* TAO_GIOP_MESSAGE_BUFFER_H */
