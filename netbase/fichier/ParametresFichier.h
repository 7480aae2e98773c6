#pragma once
// The settings section of the product's base files (the PARAM payload): the
// base's settings objects in a fixed order, each found by its name in the
// base's "PARAMBASE" net data, with an alignment canary after the sixteenth.
// Reading it is where a base written by a later version is refused.

#include "netbase/fichier/FichierNetBase.h"

namespace RS_ParametresFichier {
CV_RESOURCESTRING(ParametresFichier, SCanary, "Canary non vérifié (décalage ?)")
CV_RESOURCESTRING(ParametresFichier, SParametresAbsents, "Paramètres de base absents : %s")
} // namespace RS_ParametresFichier

// The canary, written as the bytes AB CD EF FF.
inline constexpr Cardinal CanaryParametres = 0xFFEFCDABu;
void EcrireCanaryParametres(IFormatter* AFormateur);
// EExceptionLectureFichier "Canary non vérifié (décalage ?)" on a mismatch.
void LireCanaryParametres(IFormatter* AFormateur);

// One settings object as the section writes and reads it.
struct IParametresFichier : virtual IInterface
{
    CV_INTERFACE(IParametresFichier, IInterface, "{0D6B3E1F-8A42-4C97-B5E3-2F91C7A6D048}")
    virtual QString NomParametres() = 0;
    virtual void EcrireParametres(IFormatter* AFormateur) = 0;
    virtual void LireParametres(IFormatter* AFormateur) = 0;
    // The layouts of files older than the current one, AVersion being the
    // file's.
    virtual void LireParametresAnciens(IFormatter* AFormateur, const TypeVersion& AVersion) = 0;
};

// Answered by the base's "PARAMBASE" net data.
struct IRecueilParametresFichier : virtual IInterface
{
    CV_INTERFACE(IRecueilParametresFichier, IInterface, "{7E2C9A04-31D5-4B6F-8C18-A5E0F9B2D763}")
    // nil when absent.
    virtual Ref<IParametresFichier> ParametresDeNom(const QString& ANom) = 0;
};

// Answered by a base that replays the command sections of its file.
struct IRejeuCommandesFichier : virtual IInterface
{
    CV_INTERFACE(IRejeuCommandesFichier, IInterface, "{95B1E6C3-2D7A-4F08-9C41-E8A3F5D2B617}")
    // One section's payload; a command that cannot be read or executed
    // stops the read.
    virtual void RejouerCommande(const QByteArray& ACommande) = 0;
};

class TNetFichierParametresOB : public TFichierNetBase
{
    CV_CLASSE(TNetFichierParametresOB, TFichierNetBase)

    explicit TNetFichierParametresOB(TNetBase* ANetBase) : TFichierNetBase(ANetBase, QStringLiteral(".orb")) {}

    // The rows in their order; the empty name stands for the canary.
    static const QStringList& Rangs();

    Ref<IResultat> LireParametres(TNetDatabaseFormatter* AFormateur, Int64 ATaille) override;
    Ref<IResultat> EcrireParametres(TNetDatabaseFormatter* AFormateur) override;
    // Through the base, when it replays commands.
    void ExecuterCommande(const QByteArray& AFlux) override;

private:
    Ref<IParametresFichier> Parametres(const QString& ANom) const;
};
