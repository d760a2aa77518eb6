// Reads the fields of a GIOP message at offsets from its start, where CDR aligns them:
// what fuzz_request reads of the requests it sends and of the replies it gets, apart from
// the ORB it checks.
#ifndef TOVUFM_FUZZ_GIOP_FIELDS_H
#define TOVUFM_FUZZ_GIOP_FIELDS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovufm_fuzz
{
  std::size_t const giop_header_size = 12;

  inline std::uint32_t ulong_at (const std::uint8_t *p, bool little_endian)
  {
    return little_endian ? std::uint32_t (p[0]) | std::uint32_t (p[1]) << 8
                             | std::uint32_t (p[2]) << 16 | std::uint32_t (p[3]) << 24
                         : std::uint32_t (p[3]) | std::uint32_t (p[2]) << 8
                             | std::uint32_t (p[1]) << 16 | std::uint32_t (p[0]) << 24;
  }

  class Fields
  {
  public:
    Fields (const std::uint8_t *message, std::size_t size, bool little_endian)
      : m_ (message), size_ (size), little_ (little_endian)
    {
    }

    bool ulong_ (std::uint32_t &v)
    {
      if (!this->align (4) || this->left () < 4)
        return false;
      v = ulong_at (this->m_ + this->at_, this->little_);
      this->at_ += 4;
      return true;
    }
    bool ushort_ (std::uint16_t &v)
    {
      if (!this->align (2) || this->left () < 2)
        return false;
      const std::uint8_t *p = this->m_ + this->at_;
      v = static_cast<std::uint16_t> (this->little_ ? p[0] | p[1] << 8 : p[1] | p[0] << 8);
      this->at_ += 2;
      return true;
    }
    bool octet (std::uint8_t &v)
    {
      if (this->at_ >= this->size_)
        return false;
      v = this->m_[this->at_++];
      return true;
    }
    bool skip (std::size_t n)
    {
      if (n > this->size_ - this->at_)
        return false;
      this->at_ += n;
      return true;
    }
    /// A sequence of octets or a string (its terminating zero kept).
    bool octets (std::string &v)
    {
      std::uint32_t n = 0;
      if (!this->ulong_ (n) || n > this->left ())
        return false;
      v.assign (reinterpret_cast<const char *> (this->m_ + this->at_), n);
      this->at_ += n;
      return true;
    }
    /// Skips a service context list.
    bool skip_service_contexts (std::uint32_t &count)
    {
      std::uint32_t id = 0, length = 0;
      if (!this->ulong_ (count))
        return false;
      for (std::uint32_t i = 0; i != count; ++i)
        if (!this->ulong_ (id) || !this->ulong_ (length) || !this->skip (length))
          return false;
      return true;
    }
    bool skip_service_contexts ()
    {
      std::uint32_t count = 0;
      return this->skip_service_contexts (count);
    }
    /// The octets up to the next multiple of @a n are zeros (and there); moves past them.
    bool zeros_to (std::size_t n)
    {
      std::size_t const to = (this->at_ + n - 1) / n * n;
      if (to > this->size_)
        return false;
      for (; this->at_ != to; ++this->at_)
        if (this->m_[this->at_] != 0)
          return false;
      return true;
    }
    /// Moves to the next multiple of @a n, when the message goes that far.
    bool align (std::size_t n)
    {
      std::size_t const to = (this->at_ + n - 1) / n * n;
      if (to > this->size_)
        return false;
      this->at_ = to;
      return true;
    }
    std::size_t at () const { return this->at_; }
    std::size_t left () const { return this->size_ - this->at_; }

  private:
    const std::uint8_t *m_;
    std::size_t size_;
    bool little_;
    std::size_t at_ = giop_header_size;
  };
}

#endif /* TOVUFM_FUZZ_GIOP_FIELDS_H */
