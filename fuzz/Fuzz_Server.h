// Our ORB's server side in the fuzz process: the module's three interfaces served on
// 127.0.0.1 by the checking servants of the skeleton tests, in a PERSISTENT, USER_ID POA
// "fuzz" as "manager", "supplier" and "consumer", so that their object keys, and with
// them the seeds of fuzz_request, stay the same from run to run.
#ifndef TOVUFM_FUZZ_FUZZ_SERVER_H
#define TOVUFM_FUZZ_FUZZ_SERVER_H

#include "CheckingServants.h"

#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"

#include <string>
#include <thread>

namespace tovufm_fuzz
{
  class Fuzz_Server
  {
  public:
    /// With @a run, a thread serves requests until the destructor.
    explicit Fuzz_Server (bool run);
    ~Fuzz_Server ();
    Fuzz_Server (const Fuzz_Server &) = delete;
    Fuzz_Server &operator= (const Fuzz_Server &) = delete;

    unsigned short port () const { return this->port_; }
    CORBA::ORB_ptr orb () const { return this->orb_.in (); }
    /// The object key of "manager", "supplier" or "consumer".
    std::string object_key (const char *id) const;
    CallLog &log () { return this->log_; }

  private:
    CORBA::ORB_var orb_;
    PortableServer::POA_var poa_;
    CallLog log_;
    CheckingManager manager_;
    CheckingSupplier supplier_;
    CheckingConsumer consumer_;
    unsigned short port_ = 0;
    std::thread runner_;
  };
}

#endif /* TOVUFM_FUZZ_FUZZ_SERVER_H */
