// Direction of an operation parameter, as request interceptors see it.
#ifndef TAO_PARAMETERMODEC_H
#define TAO_PARAMETERMODEC_H

namespace CORBA
{
  enum ParameterMode
  {
    PARAM_IN,
    PARAM_OUT,
    PARAM_INOUT
  };
}

#endif /* TAO_PARAMETERMODEC_H */
