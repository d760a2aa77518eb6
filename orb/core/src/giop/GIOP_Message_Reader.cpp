#include "giop/GIOP_Message_Reader.h"

#include <algorithm>
#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      /// Receives into at least this much free space, so that a run of small reads
      /// does not cost a recv() each.
      const size_t least_room = 4096;

      Read_Error header_error (Header_Check c)
      {
        switch (c)
          {
          case Header_Check::bad_magic:
            return Read_Error::bad_magic;
          case Header_Check::bad_version:
            return Read_Error::bad_version;
          case Header_Check::bad_flags:
            return Read_Error::bad_flags;
          case Header_Check::unknown_type:
            return Read_Error::unknown_type;
          case Header_Check::ok:
            break;
          }
        return Read_Error::none;
      }

      /// The messages GIOP lets continue in Fragments.
      bool may_be_fragmented (Message_Type t)
      {
        return t == Message_Type::request || t == Message_Type::reply
               || t == Message_Type::locate_request || t == Message_Type::locate_reply;
      }
    }

    Message_Reader::Message_Reader (Socket &socket, Read_Buffer &buffer,
                                    CORBA::ULong max_message_size)
      : socket_ (socket), buffer_ (&buffer), max_message_size_ (max_message_size)
    {
    }

    bool Message_Reader::fail (Read_Error e)
    {
      if (this->error_ == Read_Error::none)
        this->error_ = e;
      return false;
    }

    bool Message_Reader::receive (size_t room)
    {
      // The buffer grows as octets come (at most doubling what it holds), never ahead of
      // them by what a caller asks for: a peer that announces much and sends little makes
      // the client hold little.
      room = std::max (std::min (room, std::max (this->buffer_->held (), Read_Buffer::usual_size)),
                       least_room);
      Deadline const d = this->message_timeout_ms_ != 0 && this->any_octet_
                           ? this->deadline_.min (Deadline::after_ms (this->message_timeout_ms_))
                           : this->deadline_;
      size_t const need = this->offset_ % 8 + this->buffer_->held () + room;
      if (this->quota_ != nullptr && need > this->buffer_->capacity ()
          && need > Read_Buffer::usual_size && !this->quota_->hold (need, d))
        return this->fail (Read_Error::over_quota);
      this->buffer_->make_room (room, this->offset_);
      size_t got = 0;
      Io_Status const s = this->buffer_->fill (this->socket_, d, got);
      if (got != 0)
        this->any_octet_ = true;
      switch (s)
        {
        case Io_Status::ok:
          return true;
        case Io_Status::timed_out:
          return this->fail (Read_Error::timed_out);
        case Io_Status::closed:
          return this->fail (this->any_octet_ ? Read_Error::closed_mid_message
                                              : Read_Error::closed);
        case Io_Status::refused:
          return this->fail (Read_Error::refused);
        case Io_Status::failed:
          break;
        }
      return this->fail (Read_Error::receive_failed);
    }

    bool Message_Reader::hold (size_t n)
    {
      while (this->buffer_->held () < n)
        if (!this->receive (n - this->buffer_->held ()))
          return false;
      return true;
    }

    bool Message_Reader::next_message (Message_Header &h)
    {
      if (this->error_ != Read_Error::none)
        return false;
      if (this->in_message_ && !this->skip_rest () && !this->discard_rest ())
        return false;
      this->in_message_ = false;
      this->any_octet_ = !this->buffer_->empty ();
      this->offset_ = 0;
      this->fragments_ = 0;
      // A message starts at phase 0, so its octets align as in one unfragmented message.
      // The usual case: nothing of it has come yet, and it is received at the block's
      // start (receive () makes the room, and shrinks a block grown for a large one).
      if (this->buffer_->empty ())
        this->buffer_->clear ();
      else
        {
          this->buffer_->shrink ();
          this->buffer_->make_room (header_size, 0);
        }
      if (!this->hold (header_size))
        return false;
      Header_Check const c = parse_header (this->buffer_->begin (), h);
      if (c != Header_Check::ok)
        return this->fail (header_error (c));
      this->size_ = header_size + size_t (h.body_size);
      if (this->size_ > this->max_message_size_)
        return this->fail (Read_Error::too_large);
      this->header_ = h;
      this->buffer_->consume (header_size);
      this->offset_ = header_size;
      this->body_left_ = h.body_size;
      this->more_ = h.more_fragments ();
      this->in_message_ = true;
      this->id_octets_ = 0;
      this->unchecked_ids_ = false;
      if (this->more_)
        {
          if (!may_be_fragmented (h.type))
            return this->fail (Read_Error::bad_fragment);
          this->capture_id ();
        }
      return true;
    }

    bool Message_Reader::next_fragment ()
    {
      size_t const kept = this->body_left_;
      if (!this->hold (kept + header_size))
        return false;
      Message_Header f;
      Header_Check const c = parse_header (this->buffer_->begin () + kept, f);
      if (c != Header_Check::ok)
        return this->fail (header_error (c));
      if (f.type != Message_Type::fragment || f.minor != this->header_.minor
          || f.little_endian () != this->header_.little_endian ())
        return this->fail (Read_Error::bad_fragment);
      size_t share = f.body_size;
      size_t gap = header_size;
      CORBA::ULong named = 0;
      if (f.minor >= 2)
        {
          if (share < fragment_header_size_1_2)
            return this->fail (Read_Error::bad_fragment);
          share -= fragment_header_size_1_2;
        }
      if (this->size_ + share > this->max_message_size_)
        return this->fail (Read_Error::too_large);
      if (f.minor >= 2)
        {
          gap += fragment_header_size_1_2;
          if (!this->hold (kept + gap))
            return false;
          named = read_ulong (this->buffer_->begin () + kept + header_size, f.little_endian ());
        }
      this->size_ += share;
      ++this->fragments_;
      this->more_ = f.more_fragments ();
      // The header goes from between the two bodies: by moving what is kept of the first
      // up over it when that is less and keeps the phase, else the rest down.
      size_t const after = this->buffer_->held () - kept - gap;
      if (gap % 8 == 0 && kept < after)
        this->buffer_->lift (kept, gap);
      else
        this->buffer_->remove (kept, gap);
      this->body_left_ = kept + share;
      return f.minor < 2 || this->check_id (named);
    }

    void Message_Reader::capture_id ()
    {
      // GIOP 1.2 messages that may be fragmented start their body with the request id,
      // which every Fragment must name: its octets are kept as they pass.
      if (this->header_.minor < 2 || this->id_octets_ == 4)
        return;
      size_t const consumed = this->offset_ - header_size;
      if (consumed > this->id_octets_)
        return;
      size_t i = this->id_octets_ - consumed;
      size_t const held = this->held_body ();
      while (this->id_octets_ < 4 && i < held)
        this->id_[this->id_octets_++] = this->buffer_->begin ()[i++];
    }

    bool Message_Reader::check_id (CORBA::ULong named)
    {
      this->capture_id ();
      if (this->id_octets_ < 4)
        {
          // The id itself is not all here yet: the Fragments must at least agree.
          if (this->unchecked_ids_ && named != this->unchecked_id_)
            return this->fail (Read_Error::fragment_id_mismatch);
          this->unchecked_ids_ = true;
          this->unchecked_id_ = named;
          return true;
        }
      CORBA::ULong const id = read_ulong (this->id_, this->header_.little_endian ());
      if (named != id || (this->unchecked_ids_ && this->unchecked_id_ != id))
        return this->fail (Read_Error::fragment_id_mismatch);
      this->unchecked_ids_ = false;
      return true;
    }

    bool Message_Reader::more_body (size_t needed)
    {
      if (this->body_left_ > this->buffer_->held ())
        return this->receive (needed > this->buffer_->held () ? needed - this->buffer_->held ()
                                                              : 1);
      if (this->more_)
        return this->next_fragment ();
      // Past the end: the decoder's failure (or a read ahead that found the end), not
      // the connection's.
      return false;
    }

    bool Message_Reader::underflow (TAO_InputCDR &cdr, size_t needed)
    {
      if (&cdr != this->attached_ || this->error_ != Read_Error::none)
        return false;
      this->sync (cdr);
      bool ok = true;
      while (ok && this->held_body () < needed)
        ok = this->more_body (needed);
      this->set_window (cdr);
      return ok;
    }

    bool Message_Reader::gather (TAO_InputCDR &cdr)
    {
      if (&cdr != this->attached_ || this->error_ != Read_Error::none)
        return false;
      this->sync (cdr);
      bool ok = true;
      while (ok && (this->more_ || this->body_left_ > this->buffer_->held ()))
        ok = this->more_body (this->body_left_ + 1);
      this->set_window (cdr);
      // Reads on as a plain stream; finish () still settles the message.
      cdr.source (nullptr);
      return ok;
    }

    size_t Message_Reader::octets_to_come (const TAO_InputCDR &) const
    {
      size_t const rest_of_fragment = this->body_left_ - this->held_body ();
      size_t const limit = this->max_message_size_;
      return rest_of_fragment + (this->more_ && limit > this->size_ ? limit - this->size_ : 0);
    }

    bool Message_Reader::skip_rest ()
    {
      // The message is over when its last fragment has all arrived.
      if (this->more_ || this->body_left_ > this->buffer_->held ())
        return false;
      this->buffer_->consume (this->body_left_);
      this->offset_ += this->body_left_;
      this->body_left_ = 0;
      this->in_message_ = false;
      return true;
    }

    bool Message_Reader::read_rest (TAO_InputCDR &cdr)
    {
      bool const ok = this->discard_rest ();
      this->set_window (cdr);
      return ok;
    }

    bool Message_Reader::discard_rest ()
    {
      // Reads what has not arrived yet and drops it, fragment after fragment.
      while (this->error_ == Read_Error::none)
        {
          size_t const drop = this->held_body ();
          this->buffer_->consume (drop);
          this->body_left_ -= drop;
          this->offset_ += drop;
          if (this->body_left_ == 0 && !this->more_)
            {
              this->in_message_ = false;
              return true;
            }
          if (!this->more_body (1))
            break;
        }
      return false;
    }

    void Message_Reader::use_buffer (Read_Buffer &buffer)
    {
      assert (this->attached_ == nullptr);
      if (&buffer == this->buffer_)
        return;
      // What is held moves: the start of the next message, at phase 0 as next_message ()
      // puts it, or the rest of one its reader gave up on, at its phase. After a failure
      // nothing more is read.
      size_t const held = this->error_ == Read_Error::none ? this->buffer_->held () : 0;
      buffer.clear ();
      if (held != 0)
        {
          buffer.make_room (held, this->in_message_ ? this->offset_ : 0);
          buffer.append (this->buffer_->begin (), held);
        }
      this->buffer_->clear ();
      this->buffer_ = &buffer;
    }
  }
}
