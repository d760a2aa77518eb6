#include "server/Request_Message_Reader.h"

#include <algorithm>
#include <cstring>

namespace TAO
{
  namespace server
  {
    namespace
    {
      const size_t initial_size = 4096;
      const size_t chunk_size = 64 * 1024;
      const size_t retained_size = 1024 * 1024;

      CORBA::ULong read_ulong (const char *p, bool little_endian)
      {
        const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
        return little_endian
          ? CORBA::ULong (u[0]) | CORBA::ULong (u[1]) << 8 | CORBA::ULong (u[2]) << 16
              | CORBA::ULong (u[3]) << 24
          : CORBA::ULong (u[3]) | CORBA::ULong (u[2]) << 8 | CORBA::ULong (u[1]) << 16
              | CORBA::ULong (u[0]) << 24;
      }
    }

    void
    Aligned_Buffer::reserve (size_t size, size_t keep)
    {
      if (size <= this->capacity_)
        return;
      size_t cap = this->capacity_ == 0 ? initial_size : this->capacity_;
      while (cap < size)
        cap *= 2;
      std::unique_ptr<std::uint64_t[]> bigger (new std::uint64_t[(cap + 7) / 8]);
      if (keep != 0)
        std::memcpy (bigger.get (), this->words_.get (), keep);
      this->words_ = std::move (bigger);
      this->capacity_ = cap;
    }

    void
    Aligned_Buffer::trim (size_t keep)
    {
      if (this->capacity_ <= retained_size || keep > initial_size)
        return;
      std::unique_ptr<std::uint64_t[]> smaller (new std::uint64_t[initial_size / 8]);
      if (keep != 0)
        std::memcpy (smaller.get (), this->words_.get (), keep);
      this->words_ = std::move (smaller);
      this->capacity_ = initial_size;
    }

    Request_Message_Reader::Request_Message_Reader (Server_Socket &socket,
                                                    CORBA::ULong max_message_size)
      : socket_ (socket), max_message_size_ (max_message_size)
    {
    }

    void
    Request_Message_Reader::consume ()
    {
      if (this->consumed_ == 0)
        return;
      size_t const left = this->end_ - this->consumed_;
      if (left != 0)
        std::memmove (this->in_.data (), this->in_.data () + this->consumed_, left);
      this->end_ = left;
      this->consumed_ = 0;
      this->in_.trim (this->end_);
    }

    Read_Status
    Request_Message_Reader::fill (size_t n, bool at_message_start)
    {
      while (this->end_ < n)
        {
          if (this->in_.capacity () < n)
            {
              // Grow with what has arrived, not with what the header announced.
              size_t const step = std::max (this->end_, chunk_size);
              this->in_.reserve (std::min (n, this->end_ + step), this->end_);
            }
          size_t got = 0;
          Io_Result const r = this->socket_.recv_some (this->in_.data () + this->end_,
                                                       this->in_.capacity () - this->end_,
                                                       got);
          if (r != Io_Result::ok)
            return at_message_start && this->end_ == 0 ? Read_Status::closed
                                                       : Read_Status::truncated;
          this->end_ += got;
        }
      return Read_Status::message;
    }

    Read_Status
    Request_Message_Reader::read_one (giop::Message_Header &header, size_t &length)
    {
      Read_Status s = this->fill (giop::header_size, !this->assembling_);
      if (s != Read_Status::message)
        return s;
      giop::Header_Check const check = giop::parse_header (this->in_.data (), header);
      if (check != giop::Header_Check::bad_magic && check != giop::Header_Check::bad_version)
        this->last_minor_ = header.minor;
      if (check != giop::Header_Check::ok)
        return Read_Status::bad_header;
      if (header.body_size > this->max_message_size_ - giop::header_size)
        return Read_Status::too_large;
      length = giop::header_size + header.body_size;
      return this->fill (length, false);
    }

    Read_Status
    Request_Message_Reader::start_assembly (const giop::Message_Header &header, size_t length)
    {
      if (this->assembling_
          || (header.type != giop::Message_Type::request
              && header.type != giop::Message_Type::locate_request))
        return Read_Status::bad_fragment;
      if (header.minor >= 2)
        {
          // GIOP 1.2 requests begin with their id; the fragments name it.
          if (header.body_size < 4)
            return Read_Status::bad_fragment;
          this->assembly_request_id_ =
            read_ulong (this->in_.data () + giop::header_size, header.little_endian ());
        }
      this->assembled_.reserve (length, 0);
      std::memcpy (this->assembled_.data (), this->in_.data (), length);
      this->assembled_length_ = length;
      this->assembly_header_ = header;
      this->assembling_ = true;
      return Read_Status::message;
    }

    Read_Status
    Request_Message_Reader::continue_assembly (const giop::Message_Header &header,
                                               size_t length, bool &complete)
    {
      complete = false;
      if (!this->assembling_ || header.minor != this->assembly_header_.minor
          || header.little_endian () != this->assembly_header_.little_endian ())
        return Read_Status::bad_fragment;
      const char *body = this->in_.data () + giop::header_size;
      size_t body_length = length - giop::header_size;
      if (header.minor >= 2)
        {
          if (body_length < giop::fragment_header_size_1_2
              || read_ulong (body, header.little_endian ()) != this->assembly_request_id_)
            return Read_Status::bad_fragment;
          body += giop::fragment_header_size_1_2;
          body_length -= giop::fragment_header_size_1_2;
        }
      if (body_length > this->max_message_size_ - this->assembled_length_)
        return Read_Status::too_large;
      this->assembled_.reserve (this->assembled_length_ + body_length, this->assembled_length_);
      std::memcpy (this->assembled_.data () + this->assembled_length_, body, body_length);
      this->assembled_length_ += body_length;
      if (!header.more_fragments ())
        {
          complete = true;
          this->assembling_ = false;
          this->assembly_header_.flags &= static_cast<CORBA::Octet> (~giop::flag_more_fragments);
          this->assembly_header_.body_size =
            static_cast<CORBA::ULong> (this->assembled_length_ - giop::header_size);
        }
      return Read_Status::message;
    }

    Read_Status
    Request_Message_Reader::read (Request_Message &message)
    {
      for (;;)
        {
          this->consume ();
          giop::Message_Header header;
          size_t length = 0;
          Read_Status s = this->read_one (header, length);
          if (s != Read_Status::message)
            return s;
          this->consumed_ = length;
          if (header.type == giop::Message_Type::fragment)
            {
              bool complete = false;
              s = this->continue_assembly (header, length, complete);
              if (s != Read_Status::message)
                return s;
              if (!complete)
                continue;
              message.header = this->assembly_header_;
              message.data = this->assembled_.data ();
              message.length = this->assembled_length_;
              return Read_Status::message;
            }
          if (header.more_fragments ())
            {
              s = this->start_assembly (header, length);
              if (s != Read_Status::message)
                return s;
              continue;
            }
          // GIOP 1.1 fragments follow their message directly.
          if (this->assembling_ && this->assembly_header_.minor < 2)
            return Read_Status::bad_fragment;
          message.header = header;
          message.data = this->in_.data ();
          message.length = length;
          return Read_Status::message;
        }
    }

    void
    Request_Message_Reader::cancel (CORBA::ULong request_id)
    {
      if (this->assembling_ && this->assembly_header_.minor >= 2
          && this->assembly_request_id_ == request_id)
        this->assembling_ = false;
    }
  }
}
