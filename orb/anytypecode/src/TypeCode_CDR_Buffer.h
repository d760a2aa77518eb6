// Octet-level reader and writer of type code encodings.
//
// Type codes are read and written here rather than through ACE's streams because their
// encapsulations align relative to their own first octet and carry their own byte order,
// and because indirections are offsets between positions in the one underlying buffer:
// the reader never copies, so the address of every octet is its position.
#ifndef TAO_ANYTYPECODE_TYPECODE_CDR_BUFFER_H
#define TAO_ANYTYPECODE_TYPECODE_CDR_BUFFER_H

#include "tao/Basic_Types.h"

#include "ace/CDR_Base.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace TAO
{
  namespace TypeCode
  {
    /// Reads octets in [pos, end), aligning relative to `base` (0: to absolute addresses,
    /// as ACE's input streams do) and swapping when the octets are of the other order.
    class Octet_Reader
    {
    public:
      Octet_Reader () = default;
      Octet_Reader (const char *begin, const char *end, std::uintptr_t base, bool swap,
                    CORBA::Octet major, CORBA::Octet minor)
        : pos_ (begin), end_ (end), base_ (base), swap_ (swap), major_ (major), minor_ (minor)
      {
      }

      std::uintptr_t address () const { return reinterpret_cast<std::uintptr_t> (this->pos_); }
      const char *position () const { return this->pos_; }
      std::size_t remaining () const { return static_cast<std::size_t> (this->end_ - this->pos_); }
      bool giop_1_2_or_later () const
      {
        return this->major_ > 1 || (this->major_ == 1 && this->minor_ >= 2);
      }
      CORBA::Octet major_version () const { return this->major_; }
      CORBA::Octet minor_version () const { return this->minor_; }

      bool align (std::size_t n)
      {
        std::uintptr_t const offset = this->address () - this->base_;
        std::size_t const pad = static_cast<std::size_t> ((n - offset % n) % n);
        if (pad > this->remaining ())
          return false;
        this->pos_ += pad;
        return true;
      }

      bool skip (std::size_t n)
      {
        if (n > this->remaining ())
          return false;
        this->pos_ += n;
        return true;
      }

      bool read_octet (CORBA::Octet &x) { return this->raw (&x, 1); }
      bool read_octets (CORBA::Octet *x, std::size_t n) { return this->raw (x, n); }
      bool read_ushort (CORBA::UShort &x) { return this->read_aligned (x); }
      bool read_short (CORBA::Short &x) { return this->read_aligned (x); }
      bool read_ulong (CORBA::ULong &x) { return this->read_aligned (x); }
      bool read_long (CORBA::Long &x) { return this->read_aligned (x); }
      bool read_ulonglong (CORBA::ULongLong &x) { return this->read_aligned (x); }

      /// A string: its length with the NUL, the characters, the NUL. A length of 0, which
      /// some ORBs send for the empty string, reads as "".
      bool read_string (std::string &s)
      {
        CORBA::ULong len = 0;
        if (!this->read_ulong (len))
          return false;
        if (len == 0)
          {
            s.clear ();
            return true;
          }
        if (len > this->remaining () || this->pos_[len - 1] != '\0')
          return false;
        s.assign (this->pos_, len - 1);
        this->pos_ += len;
        return true;
      }

      /// The reader of the encapsulation of @a length octets that starts here; its first
      /// octet gives its byte order. This reader moves past it.
      bool encapsulation (CORBA::ULong length, Octet_Reader &inner)
      {
        CORBA::Octet order = 0;
        if (length == 0 || length > this->remaining ())
          return false;
        std::memcpy (&order, this->pos_, 1);
        if (order > 1)
          return false;
        inner = Octet_Reader (this->pos_, this->pos_ + length, this->address (),
                              order != ACE_CDR_BYTE_ORDER, this->major_, this->minor_);
        inner.pos_ += 1;
        this->pos_ += length;
        return true;
      }

    private:
      bool raw (void *x, std::size_t n)
      {
        if (n > this->remaining ())
          return false;
        std::memcpy (x, this->pos_, n);
        this->pos_ += n;
        return true;
      }

      template <typename T> bool read_aligned (T &x)
      {
        if (!this->align (sizeof (T)) || !this->raw (&x, sizeof (T)))
          return false;
        if (this->swap_)
          {
            char *b = reinterpret_cast<char *> (&x);
            for (std::size_t i = 0; i != sizeof (T) / 2; ++i)
              std::swap (b[i], b[sizeof (T) - 1 - i]);
          }
        return true;
      }

      const char *pos_ = nullptr;
      const char *end_ = nullptr;
      std::uintptr_t base_ = 0;
      bool swap_ = false;
      CORBA::Octet major_ = 1;
      CORBA::Octet minor_ = 2;
    };

    /// Writes a type code encoding in native order into a growing buffer whose first octet
    /// stands at a position aligned on 4. Encapsulations align relative to their first octet.
    class Octet_Writer
    {
    public:
      Octet_Writer (CORBA::Octet major, CORBA::Octet minor) : major_ (major), minor_ (minor) {}

      std::size_t position () const { return this->buffer_.size (); }
      const std::vector<char> &buffer () const { return this->buffer_; }
      bool giop_1_2_or_later () const
      {
        return this->major_ > 1 || (this->major_ == 1 && this->minor_ >= 2);
      }

      void align (std::size_t n)
      {
        std::size_t const offset = this->buffer_.size () - this->bases_.back ();
        this->buffer_.resize (this->buffer_.size () + (n - offset % n) % n, '\0');
      }

      void write_octet (CORBA::Octet x) { this->raw (&x, 1); }
      void write_ushort (CORBA::UShort x) { this->write_aligned (x); }
      void write_short (CORBA::Short x) { this->write_aligned (x); }
      void write_ulong (CORBA::ULong x) { this->write_aligned (x); }
      void write_long (CORBA::Long x) { this->write_aligned (x); }
      void write_ulonglong (CORBA::ULongLong x) { this->write_aligned (x); }

      void write_string (const char *s)
      {
        std::size_t const n = std::strlen (s) + 1;
        this->write_ulong (static_cast<CORBA::ULong> (n));
        this->raw (s, n);
      }

      /// Starts an encapsulation: its length (patched by end_encapsulation) and its byte
      /// order. Returns the position of the length.
      std::size_t begin_encapsulation ()
      {
        this->write_ulong (0);
        std::size_t const length_at = this->buffer_.size () - 4;
        this->bases_.push_back (this->buffer_.size ());
        this->write_octet (ACE_CDR_BYTE_ORDER);
        return length_at;
      }

      void end_encapsulation (std::size_t length_at)
      {
        CORBA::ULong const length =
          static_cast<CORBA::ULong> (this->buffer_.size () - this->bases_.back ());
        this->bases_.pop_back ();
        std::memcpy (&this->buffer_[length_at], &length, 4);
      }

    private:
      void raw (const void *x, std::size_t n)
      {
        const char *b = static_cast<const char *> (x);
        this->buffer_.insert (this->buffer_.end (), b, b + n);
      }

      template <typename T> void write_aligned (T x)
      {
        this->align (sizeof (T));
        this->raw (&x, sizeof (T));
      }

      std::vector<char> buffer_;
      std::vector<std::size_t> bases_{ 0 };
      CORBA::Octet major_;
      CORBA::Octet minor_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_CDR_BUFFER_H */
