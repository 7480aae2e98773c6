#pragma once
// The one place where the client's network-parameter sets are created,
// read and chosen at start-up, and through which the rest of the client
// reaches the current set. It also applies a one-shot preconfiguration
// file that designates the controller (option "Preconfiguration"): the
// file is deleted once read, whatever its content.

#include "transport/connection/ParametresReseau.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_GestionParametresConnexion {
CV_RESOURCESTRING(GestionParametresConnexion, SParametresErrones, "Paramètres de connexion erronés.")
CV_RESOURCESTRING(GestionParametresConnexion, SConnexionImpossible, "Connexion impossible")
CV_RESOURCESTRING(GestionParametresConnexion, SMauvaisFormat,
                  "Mauvais format du fichier de paramètres de connexion : nombre de valeur trouvées = %d")
} // namespace RS_GestionParametresConnexion

// The messages of network events, queued by kind until they are shown.
struct IGestionMessagesEvenementsReseau : virtual IInterface
{
    CV_INTERFACE(IGestionMessagesEvenementsReseau, IInterface, "{910CBCC9-ADA6-425A-A00B-62D1128F87E4}")
    virtual void AjouterMessage(Byte AGenre, const QString& ATitre, const QString& ATexte) = 0;
};

struct IGestionParametresConnexionClientOB : virtual IInterface
{
    CV_INTERFACE(IGestionParametresConnexionClientOB, IInterface, "{78E3BD64-31B3-4989-9CB0-D7619C501EEE}")
    virtual TMultiParametresReseau* GetJeuxParametres() = 0;
    virtual bool VerifierParametresCourants() = 0;
    virtual TParametresReseauClientOb* GetParametresCourants() = 0;
    virtual TParametresReseauClientOb* GetParametresParDefaut() = 0;
};

inline constexpr Integer cSourceFichier = 1;
inline constexpr Integer cSourceRegistre = 2;
inline constexpr Integer cSourceLigneDeCommande = 4;

class TGestionParametresConnexionClientOB : public TObjetInterfacable, public virtual IGestionParametresConnexionClientOB
{
    CV_CLASSE(TGestionParametresConnexionClientOB, TObjetInterfacable)
    CV_INTERFACES(TGestionParametresConnexionClientOB, IGestionParametresConnexionClientOB)

    static const QString cJeuRegistre;
    static const QString cJeuFichier;
    static const QString cJeuLigneDeCommande;

    // ASources: cSourceFichier, cSourceRegistre, cSourceLigneDeCommande.
    TGestionParametresConnexionClientOB(Integer ASources, const QString& ARacineRegistres,
                                        const Ref<IGestionMessagesEvenementsReseau>& AMessages,
                                        const Ref<IPersistanceParametresApplicatif>& APersistance,
                                        const TypeEnvironnementParametresReseau& AEnvironnement);
    ~TGestionParametresConnexionClientOB() override;

    TMultiParametresReseau* GetJeuxParametres() override { return FJeux; }
    bool VerifierParametresCourants() override;
    TParametresReseauClientOb* GetParametresCourants() override;
    TParametresReseauClientOb* GetParametresParDefaut() override;

    // Why the last preconfiguration file was refused; empty when none was.
    const QString& RefusPreconfiguration() const { return FRefusPreconfiguration; }

private:
    void AppliquerPreconfiguration();

    TMultiParametresReseau* FJeux;
    Ref<IGestionMessagesEvenementsReseau> FMessages;
    QString FRefusPreconfiguration;
};
