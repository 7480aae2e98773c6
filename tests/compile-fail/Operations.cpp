// A remote interface's operation list names every parameter of each
// operation, one name per parameter of its signature, and lists every
// operation that is called through it. Each FAUTE_* macro puts one fault in;
// without any, this compiles.

#include "core/serialization/Concentrateur.h"

struct IServiceComptesEssai : virtual IInterface
{
    CV_INTERFACE(IServiceComptesEssai, IInterface, "{0C8E4B9A-6D21-4F3E-9A57-2B1D4C6E8F90}")
    virtual Integer Crediter(Cardinal ACompte, Integer AMontant) = 0;
    virtual void Renommer(Cardinal ACompte, const QString& ANom) = 0;
    virtual void Fermer(Cardinal ACompte) = 0;
};

#if defined(FAUTE_NOM_MANQUANT)
CV_OPERATIONS(IServiceComptesEssai,
              CV_OP(Crediter, "ACompte", "AMontant"),
              CV_OP(Renommer, "ACompte"),
              CV_OP(Fermer, "ACompte"))
#elif defined(FAUTE_NOM_EN_TROP)
CV_OPERATIONS(IServiceComptesEssai,
              CV_OP(Crediter, "ACompte", "AMontant"),
              CV_OP(Renommer, "ACompte", "ANom", "AAncienNom"),
              CV_OP(Fermer, "ACompte"))
#elif defined(FAUTE_OPERATION_ABSENTE)
CV_OPERATIONS(IServiceComptesEssai,
              CV_OP(Crediter, "ACompte", "AMontant"),
              CV_OP(Renommer, "ACompte", "ANom"))
#else
CV_OPERATIONS(IServiceComptesEssai,
              CV_OP(Crediter, "ACompte", "AMontant"),
              CV_OP(Renommer, "ACompte", "ANom"),
              CV_OP(Fermer, "ACompte"))
#endif

Integer IndiceFermer()
{
    return IndiceOperation<IServiceComptesEssai, &IServiceComptesEssai::Fermer>();
}
