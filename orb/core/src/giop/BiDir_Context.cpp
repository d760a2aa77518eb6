/*
 * Turns listen points into the octets of a CDR encapsulation and back. The encoder appends each
 * value to a string at its natural alignment; the decoder walks the received octets through a
 * Reader, which swaps values when the sender's byte order is not the machine's. Both count
 * alignment from the byte order octet, so they must change together.
 */
#include "giop/BiDir_Context.h"

#include <cstring>
#include <utility>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      // Offsets count from the start of out, which must therefore begin with the byte order octet:
      // at size 15, a port gets one zero and starts at 16.
      void pad_to (std::string &out, size_t n)
      {
        while (out.size () % n != 0)
          out.push_back ('\0');
      }

      template <typename T> void put (std::string &out, T x)
      {
        pad_to (out, sizeof x);
        out.append (reinterpret_cast<const char *> (&x), sizeof x);
      }

      /// Reads CDR values from an encapsulation, offsets aligned from its first octet.
      class Reader
      {
      public:
        // Reads data[0], so length must be at least 1; decode_bidir_context checks that first.
        Reader (const char *data, size_t length)
          : data_ (data), length_ (length), swap_ ((data[0] != 0) != (ACE_CDR_BYTE_ORDER != 0))
        {
        }

        template <typename T> bool get (T &x)
        {
          this->at_ = (this->at_ + sizeof x - 1) & ~(sizeof x - 1);
          // Rounding up can pass the end, so that is tested first: the subtraction would wrap.
          if (this->at_ > this->length_ || this->length_ - this->at_ < sizeof x)
            return false;
          unsigned char raw[sizeof x];
          std::memcpy (raw, this->data_ + this->at_, sizeof x);
          if (this->swap_)
            for (size_t i = 0; i < sizeof x / 2; ++i)
              std::swap (raw[i], raw[sizeof x - 1 - i]);
          std::memcpy (&x, raw, sizeof x);
          this->at_ += sizeof x;
          return true;
        }

        bool get_string (std::string &s)
        {
          CORBA::ULong n = 0;
          // The length counts the terminating zero, so 0 is malformed and would make the next test
          // look before the string.
          if (!this->get (n) || n == 0 || n > this->left ()
              || this->data_[this->at_ + n - 1] != '\0')
            return false;
          s.assign (this->data_ + this->at_, n - 1);
          this->at_ += n;
          return true;
        }

        size_t left () const { return this->length_ - this->at_; }

      private:
        const char *data_;
        size_t length_;
        size_t at_ = 1; // past the byte order octet
        bool swap_;
      };

      /// The fewest octets a listen point takes: length, an empty host's zero, its port.
      const size_t smallest_point = 4 + 1 + 2;
    }

    std::string encode_bidir_context (const std::vector<Listen_Point> &points)
    {
      std::string out (1, static_cast<char> (ACE_CDR_BYTE_ORDER));
      put (out, static_cast<CORBA::ULong> (points.size ()));
      for (const Listen_Point &p : points)
        {
          put (out, static_cast<CORBA::ULong> (p.host.size () + 1));
          out.append (p.host.c_str (), p.host.size () + 1);
          put (out, p.port);
        }
      return out;
    }

    bool decode_bidir_context (const char *data, size_t length, std::vector<Listen_Point> &points)
    {
      points.clear ();
      if (length == 0 || static_cast<unsigned char> (data[0]) > 1)
        return false;
      Reader r (data, length);
      CORBA::ULong count = 0;
      // Bounds the count before resize allocates for it: with 10 octets left, 10 / 7 admits one
      // point and a count of 2 is refused.
      if (!r.get (count) || count > r.left () / smallest_point)
        return false;
      points.resize (count);
      for (Listen_Point &p : points)
        if (!r.get_string (p.host) || !r.get (p.port))
          {
            points.clear ();
            return false;
          }
      return true;
    }
  }
}
