// equal and equivalent.
//
// Type codes read from the wire may be recursive and may share nodes, so both walks keep
// the pairs already under comparison: meeting a pair again means it is equal unless shown
// otherwise elsewhere (any difference ends the whole walk at once). Each pair is thus
// compared once, and cycles end. The depth of the walk is bounded like everything else
// that follows type codes.
#include "TypeCode_Algorithms.h"
#include "TypeCode_Kinds.h"

#include <cstring>
#include <set>
#include <utility>

using TAO::TypeCode::Access;

namespace
{
  // Walks two type codes side by side and answers whether they match, either strictly (equality)
  // or loosely (equivalence, where aliases are looked through and names ignored). The two public
  // functions each build a fresh Comparison and start it at depth 0. There same settles nulls,
  // identity, kinds and repeated pairs, then parameters compares what the kind carries and goes
  // back into same for nested types. The set of pairs holds assumptions as well as results, so an
  // object serves one top-level comparison and must not be reused.
  class Comparison
  {
  public:
    explicit Comparison (bool equivalence) : equivalence_ (equivalence) {}

    bool same (const CORBA::TypeCode *a, const CORBA::TypeCode *b, CORBA::ULong depth)
    {
      // A missing concrete base arrives here as null: two nulls match, while a null against a type
      // code does not.
      if (a == nullptr || b == nullptr)
        return a == b;
      if (this->equivalence_)
        {
          // Done before the kinds are compared and the pair is recorded, so layers of aliases use
          // up no depth. A chain that does not end gives null and matches nothing.
          a = Access::unalias (a);
          b = Access::unalias (b);
          if (a == nullptr || b == nullptr)
            return false;
        }
      if (a == b)
        return true;
      // Nesting beyond the bound counts as a difference: pairs at depths 0 to max_nesting are
      // compared, and a deeper pair of distinct nodes gives false.
      if (a->kind () != b->kind () || depth > TAO::TypeCode::max_nesting)
        return false;
      // The pair is recorded before descending, which is what ends recursion. For a struct A
      // holding a sequence of A, compared with a like struct B, (A, B) is inserted, then the pair
      // of sequences, and the inner (A, B) is found present and taken as equal.
      if (!this->seen_.insert (std::make_pair (a, b)).second)
        return true;
      return this->parameters (a, b, depth + 1);
    }

  private:
    static bool same_string (const char *x, const char *y)
    {
      return std::strcmp (x == nullptr ? "" : x, y == nullptr ? "" : y) == 0;
    }

    /// Names count for equality only.
    bool same_name (const char *x, const char *y) const
    {
      return this->equivalence_ || same_string (x, y);
    }

    bool parameters (const CORBA::TypeCode *a, const CORBA::TypeCode *b, CORBA::ULong depth)
    {
      CORBA::TCKind const kind = a->kind ();
      if (TAO::TypeCode::has_id (kind))
        {
          const char *ida = Access::id (a);
          const char *idb = Access::id (b);
          // For equivalence, two nonempty ids settle the answer either way and the structure is
          // not looked at. For equality, matching ids and names still leave the structure below to
          // be compared.
          if (this->equivalence_)
            {
              // Repository ids decide where both type codes have one.
              if (*ida != '\0' && *idb != '\0')
                return same_string (ida, idb);
            }
          else if (!same_string (ida, idb) || !same_string (Access::name (a), Access::name (b)))
            return false;
        }

      switch (kind)
        {
        case CORBA::tk_string:
        case CORBA::tk_wstring:
          return Access::length (a) == Access::length (b);
        case CORBA::tk_sequence:
        case CORBA::tk_array:
          return Access::length (a) == Access::length (b)
                 && this->same (Access::content (a), Access::content (b), depth);
        // Aliases get this far only for equality, because equivalence has already replaced them in
        // same.
        case CORBA::tk_alias:
        case CORBA::tk_value_box:
          return this->same (Access::content (a), Access::content (b), depth);
        case CORBA::tk_fixed:
          return Access::digits (a) == Access::digits (b) && Access::scale (a) == Access::scale (b);
        case CORBA::tk_enum:
          // Enumerators have no types to compare. For equivalence this leaves only their number.
          return this->members (a, b, depth, false);
        case CORBA::tk_struct:
        case CORBA::tk_except:
          return this->members (a, b, depth, true);
        case CORBA::tk_union:
          // The order matters: members establishes that both counts agree, which labels relies on
          // when it indexes b, and the equal default indexes let labels consult only that of a.
          return this->same (Access::discriminator (a), Access::discriminator (b), depth)
                 && Access::default_index (a) == Access::default_index (b)
                 && this->members (a, b, depth, true) && this->labels (a, b);
        case CORBA::tk_value:
        case CORBA::tk_event:
          return Access::modifier (a) == Access::modifier (b)
                 && this->same (Access::concrete_base (a), Access::concrete_base (b), depth)
                 && this->members (a, b, depth, true) && this->visibilities (a, b);
        default:
          // Basic kinds have no parameters; interfaces and their kin have only id and name.
          return true;
        }
    }

    bool
    members (const CORBA::TypeCode *a, const CORBA::TypeCode *b, CORBA::ULong depth, bool typed)
    {
      CORBA::ULong const n = Access::member_count (a);
      if (n != Access::member_count (b))
        return false;
      for (CORBA::ULong i = 0; i != n; ++i)
        {
          if (!this->same_name (Access::member_name (a, i), Access::member_name (b, i)))
            return false;
          if (typed && !this->same (Access::member_type (a, i), Access::member_type (b, i), depth))
            return false;
        }
      return true;
    }

    static bool labels (const CORBA::TypeCode *a, const CORBA::TypeCode *b)
    {
      CORBA::Long const default_index = Access::default_index (a);
      CORBA::ULong const n = Access::member_count (a);
      // Labels are compared by position, so the same cases listed in another order differ. The
      // default member is skipped because its label selects no case; a default index of -1 skips
      // none.
      for (CORBA::ULong i = 0; i != n; ++i)
        if (static_cast<CORBA::Long> (i) != default_index
            && Access::label (a, i) != Access::label (b, i))
          return false;
      return true;
    }

    // Call only after members has matched the counts, since the loop bound comes from a alone.
    static bool visibilities (const CORBA::TypeCode *a, const CORBA::TypeCode *b)
    {
      CORBA::ULong const n = Access::member_count (a);
      for (CORBA::ULong i = 0; i != n; ++i)
        if (Access::visibility (a, i) != Access::visibility (b, i))
          return false;
      return true;
    }

    bool const equivalence_;
    std::set<std::pair<const CORBA::TypeCode *, const CORBA::TypeCode *>> seen_;
  };
}

bool
TAO::TypeCode::equal (const CORBA::TypeCode *a, const CORBA::TypeCode *b)
{
  if (a == b)
    return true;
  return Comparison (false).same (a, b, 0);
}

// An alias of long is equivalent to long but not equal to it, since equality compares the kinds
// before any alias is followed.
bool
TAO::TypeCode::equivalent (const CORBA::TypeCode *a, const CORBA::TypeCode *b)
{
  if (a == b)
    return true;
  return Comparison (true).same (a, b, 0);
}
