// Test-only servants: Any interoperation and fault injection.
#ifndef TOVUFM_PEER_ANY_ECHO_H
#define TOVUFM_PEER_ANY_ECHO_H

#include <TovufmTest.hh>

#include <functional>
#include <map>
#include <string>

namespace peer
{

  class AnyEcho : public POA_TovufmTest::AnyEcho
  {
  public:
    AnyEcho (CORBA::Object_ptr manager, CORBA::Object_ptr supplier, CORBA::Object_ptr consumer);

    CORBA::Any *echo (const CORBA::Any &value) override;
    CORBA::Any *make (const char *which) override;
    CORBA::Boolean check (const CORBA::Any &value, const char *which) override;

    // A named type the Any operations know: its type code, how to fill an Any
    // with its fixture value and how to check one.
    struct Kind
    {
      CORBA::TypeCode_ptr type;
      std::function<void (CORBA::Any &, const std::string &)> make;
      std::function<void (const CORBA::Any &, const std::string &)> check;
    };

  private:
    const Kind &kind (const char *which) const;
    std::map<std::string, Kind> kinds_;
  };

  class PeerControl : public POA_TovufmTest::PeerControl
  {
  public:
    void failNext (const char *operation, const char *exceptionName, CORBA::ULong minor,
                   CORBA::Char completion) override;
  };

} // namespace peer

#endif
