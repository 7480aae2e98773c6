#include "core/trace/DebugLogger.h"

#include "core/object/ObjetInterfacable.h"

namespace {

class TSingletonDebugLogger : public TClasseFinalisable
{
public:
    static DbgLogger::TDebugLogger*& Instance()
    {
        static DbgLogger::TDebugLogger* instance = nullptr;
        return instance;
    }
    static void Finaliser()
    {
        DbgLogger::TDebugLogger* instance = Instance();
        Instance() = nullptr;
        Liberer(instance);
    }
};

} // namespace

DbgLogger::TDebugLogger* DbgLogger::DebugLogger()
{
    DbgLogger::TDebugLogger*& instance = TSingletonDebugLogger::Instance();
    if (!instance) {
        instance = Nouveau<DbgLogger::TDebugLogger>();
        TClasseFinalisable::Enregistrer<TSingletonDebugLogger>();
    }
    return instance;
}
