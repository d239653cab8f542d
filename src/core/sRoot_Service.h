#pragma once
// The engine component the services derive from.
#if __has_include("platform/Behaviour.h")
#include "platform/Behaviour.h"
using sRoot_Service = platform::Behaviour;
#else
// Until the engine's behaviours land: the same hooks, no node.
class sRoot_Service {
 public:
  virtual ~sRoot_Service() = default;
  virtual void Awake() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
};
#endif
