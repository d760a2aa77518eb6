// The statistics records that carry an Any: a node pairing a character with a value of any
// type, and the result of four such nodes. No operation takes them; they exist as types.
#ifndef TOVUFM_TYPES_STATISTICS_NODES_H
#define TOVUFM_TYPES_STATISTICS_NODES_H

#include "Tovufm_export.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/VarOut_T.h"
#include "tao/AnyTypeCode/Any.h"

namespace Tovufm
{
  // A character and a value of any type; variable-size because of the Any.
  struct StatItemNode;
  typedef TAO_Var_Var_T<StatItemNode> StatItemNode_var;
  typedef TAO_Out_T<StatItemNode> StatItemNode_out;

  struct Tovufm_Export StatItemNode
  {
    typedef StatItemNode_var _var_type;
    typedef StatItemNode_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Char type;
    ::CORBA::Any statItem;
  };

  typedef StatItemNode stStatItemNode;
  typedef StatItemNode_var stStatItemNode_var;
  typedef StatItemNode_out stStatItemNode_out;

  // Four nodes, each declared through the alias stStatItemNode.
  struct ItemResult;
  typedef TAO_Var_Var_T<ItemResult> ItemResult_var;
  typedef TAO_Out_T<ItemResult> ItemResult_out;

  struct Tovufm_Export ItemResult
  {
    typedef ItemResult_var _var_type;
    typedef ItemResult_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::stStatItemNode Item1s;
    ::Tovufm::stStatItemNode Item2s;
    ::Tovufm::stStatItemNode Item3s;
    ::Tovufm::stStatItemNode Item4s;
  };

  typedef ItemResult stItemResult;
  typedef ItemResult_var stItemResult_var;
  typedef ItemResult_out stItemResult_out;
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::StatItemNode &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::StatItemNode &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ItemResult &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ItemResult &);

#endif /* TOVUFM_TYPES_STATISTICS_NODES_H */
