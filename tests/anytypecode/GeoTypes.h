// A small IDL module of the tests' own, mapped the way stubs map theirs, to exercise the
// type code templates and the Any contents:
//
//   module Geo {
//     interface Map;
//     struct Point { long x; string label; };          // variable-size
//     struct Extent { long width; long height; };      // fixed-size
//     typedef sequence<Point> PointSeq;
//     typedef sequence<long> Heights;
//     typedef sequence<long> Depths;                   // equivalent to Heights, not equal
//     typedef Heights Levels;                          // an alias of an alias
//     struct Node { long value; sequence<Node> children; };   // recursive
//     struct Line { Point from; Point to; };
//   };
#ifndef TOVUFM_TEST_GEO_TYPES_H
#define TOVUFM_TEST_GEO_TYPES_H

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/CDR.h"
#include "tao/String_Manager_T.h"
#include "tao/Unbounded_Value_Sequence_T.h"

namespace Geo
{
  struct Point
  {
    CORBA::Long x;
    TAO::String_Manager label;
    static void _tao_any_destructor (void *p);
  };

  struct Extent
  {
    CORBA::Long width;
    CORBA::Long height;
    static void _tao_any_destructor (void *p);
  };

  class PointSeq : public TAO::unbounded_value_sequence<Point>
  {
  public:
    PointSeq () = default;
    PointSeq (CORBA::ULong max, CORBA::ULong length, Point *buffer, CORBA::Boolean release)
      : TAO::unbounded_value_sequence<Point> (max, length, buffer, release)
    {
    }
    virtual ~PointSeq () = default;
    static void _tao_any_destructor (void *p);
  };

  class Heights : public TAO::unbounded_value_sequence<CORBA::Long>
  {
  public:
    Heights () = default;
    Heights (CORBA::ULong max, CORBA::ULong length, CORBA::Long *buffer, CORBA::Boolean release)
      : TAO::unbounded_value_sequence<CORBA::Long> (max, length, buffer, release)
    {
    }
    virtual ~Heights () = default;
    static void _tao_any_destructor (void *p);
  };

  /// Another C++ type for an equivalent type code.
  class Depths : public TAO::unbounded_value_sequence<CORBA::Long>
  {
  public:
    Depths () = default;
    Depths (CORBA::ULong max, CORBA::ULong length, CORBA::Long *buffer, CORBA::Boolean release)
      : TAO::unbounded_value_sequence<CORBA::Long> (max, length, buffer, release)
    {
    }
    virtual ~Depths () = default;
    static void _tao_any_destructor (void *p);
  };

  extern CORBA::TypeCode_ptr const _tc_Map;
  extern CORBA::TypeCode_ptr const _tc_Point;
  extern CORBA::TypeCode_ptr const _tc_Extent;
  extern CORBA::TypeCode_ptr const _tc_PointSeq;
  extern CORBA::TypeCode_ptr const _tc_Heights;
  extern CORBA::TypeCode_ptr const _tc_Depths;
  extern CORBA::TypeCode_ptr const _tc_Levels;
  extern CORBA::TypeCode_ptr const _tc_Node;
  extern CORBA::TypeCode_ptr const _tc_Line;
  /// The anonymous sequence<long> inside Heights.
  extern CORBA::TypeCode_ptr const _tc_long_sequence;
}

CORBA::Boolean operator<< (TAO_OutputCDR &, const Geo::Point &);
CORBA::Boolean operator>> (TAO_InputCDR &, Geo::Point &);
CORBA::Boolean operator<< (TAO_OutputCDR &, const Geo::Extent &);
CORBA::Boolean operator>> (TAO_InputCDR &, Geo::Extent &);
CORBA::Boolean operator<< (TAO_OutputCDR &, const Geo::PointSeq &);
CORBA::Boolean operator>> (TAO_InputCDR &, Geo::PointSeq &);
CORBA::Boolean operator<< (TAO_OutputCDR &, const Geo::Heights &);
CORBA::Boolean operator>> (TAO_InputCDR &, Geo::Heights &);

CORBA::Boolean operator<< (TAO_OutputCDR &, const Geo::Depths &);
CORBA::Boolean operator>> (TAO_InputCDR &, Geo::Depths &);

void operator<<= (CORBA::Any &, const Geo::Point &);
void operator<<= (CORBA::Any &, Geo::Point *);
CORBA::Boolean operator>>= (const CORBA::Any &, const Geo::Point *&);
void operator<<= (CORBA::Any &, const Geo::Extent &);
void operator<<= (CORBA::Any &, Geo::Extent *);
CORBA::Boolean operator>>= (const CORBA::Any &, const Geo::Extent *&);
void operator<<= (CORBA::Any &, const Geo::PointSeq &);
CORBA::Boolean operator>>= (const CORBA::Any &, const Geo::PointSeq *&);
void operator<<= (CORBA::Any &, const Geo::Heights &);
CORBA::Boolean operator>>= (const CORBA::Any &, const Geo::Heights *&);
void operator<<= (CORBA::Any &, const Geo::Depths &);
CORBA::Boolean operator>>= (const CORBA::Any &, const Geo::Depths *&);

#endif /* TOVUFM_TEST_GEO_TYPES_H */
