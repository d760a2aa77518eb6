// The type codes built from a CDR stream.
//
// One top-level type code read from a stream becomes one Decoded_Graph: the nodes of all
// its complex type codes, owned together and counted together. A node refers to the other
// nodes of its graph (and to the static basic constants) by plain pointer, so recursive
// type codes, whose nodes refer back to an enclosing node, form cycles inside the graph
// without keeping themselves alive. Every reference to any node counts for the whole
// graph; the graph and its nodes go when the last reference does.
#ifndef TAO_ANYTYPECODE_TYPECODE_DECODED_H
#define TAO_ANYTYPECODE_TYPECODE_DECODED_H

#include "tao/AnyTypeCode/TypeCode.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TAO
{
  namespace TypeCode
  {
    class Decoded_Graph;

    class Decoded : public CORBA::TypeCode
    {
    public:
      struct Member
      {
        std::string name;
        CORBA::TypeCode_ptr type = nullptr;
        CORBA::ULongLong label = 0;
        CORBA::Visibility visibility = CORBA::PRIVATE_MEMBER;
      };

      Decoded (Decoded_Graph &graph, CORBA::TCKind kind) : CORBA::TypeCode (kind), graph_ (graph) {}
      ~Decoded () override = default;

      std::string id;
      std::string name;
      std::vector<Member> members;
      CORBA::TypeCode_ptr discriminator = nullptr;
      CORBA::Long default_index = -1;
      CORBA::ULong length = 0;
      CORBA::TypeCode_ptr content = nullptr;
      CORBA::UShort digits = 0;
      CORBA::Short scale = 0;
      CORBA::ValueModifier modifier = CORBA::VM_NONE;
      CORBA::TypeCode_ptr concrete_base = nullptr;

    protected:
      void tao_duplicate () override;
      void tao_release () override;
      const char *id_i () const override { return this->id.c_str (); }
      const char *name_i () const override { return this->name.c_str (); }
      CORBA::ULong member_count_i () const override
      {
        return static_cast<CORBA::ULong> (this->members.size ());
      }
      const char *member_name_i (CORBA::ULong i) const override
      {
        return this->members[i].name.c_str ();
      }
      CORBA::TypeCode_ptr member_type_i (CORBA::ULong i) const override
      {
        return this->members[i].type;
      }
      CORBA::ULongLong member_label_value_i (CORBA::ULong i) const override
      {
        return this->members[i].label;
      }
      CORBA::TypeCode_ptr discriminator_type_i () const override { return this->discriminator; }
      CORBA::Long default_index_i () const override { return this->default_index; }
      CORBA::ULong length_i () const override { return this->length; }
      CORBA::TypeCode_ptr content_type_i () const override { return this->content; }
      CORBA::UShort fixed_digits_i () const override { return this->digits; }
      CORBA::Short fixed_scale_i () const override { return this->scale; }
      CORBA::Visibility member_visibility_i (CORBA::ULong i) const override
      {
        return this->members[i].visibility;
      }
      CORBA::ValueModifier type_modifier_i () const override { return this->modifier; }
      CORBA::TypeCode_ptr concrete_base_type_i () const override { return this->concrete_base; }

    private:
      Decoded_Graph &graph_;
    };

    class Decoded_Graph
    {
    public:
      /// A new node owned by the graph.
      Decoded *add (CORBA::TCKind kind)
      {
        std::unique_ptr<Decoded> node (new Decoded (*this, kind));
        this->nodes_.push_back (std::move (node));
        return this->nodes_.back ().get ();
      }

      bool empty () const { return this->nodes_.empty (); }

      void add_ref () { this->refcount_.fetch_add (1, std::memory_order_relaxed); }
      void remove_ref ()
      {
        if (this->refcount_.fetch_sub (1, std::memory_order_acq_rel) == 1)
          delete this;
      }

    private:
      std::atomic<CORBA::ULong> refcount_{ 0 };
      std::vector<std::unique_ptr<Decoded>> nodes_;
    };

    inline void Decoded::tao_duplicate ()
    {
      this->graph_.add_ref ();
    }
    inline void Decoded::tao_release ()
    {
      this->graph_.remove_ref ();
    }
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_DECODED_H */
