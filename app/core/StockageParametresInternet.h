#pragma once
// The SMTP account of the machine or of the user: read from the company's
// shared settings file ("Commun/Config.xcfg") or from the user's settings,
// written back to one of them. The login and the password go only to the
// user's own settings (readable by the user alone), never to the shared
// file; a shared file of an earlier version that holds them is still read.

#include "core/trace/ServicesApplication.h"

#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

namespace RS_StockageParametresInternet {
CV_RESOURCESTRING(StockageParametresInternet, SErreurEcritureSmtp,
                  "Erreur lors de l'écriture du fichier stockant les paramètres SMTP.\r\n\r\nVeuillez vérifier que vous avez les "
                  "droits nécessaires sur le répertoire :\r\n%s")
} // namespace RS_StockageParametresInternet

CV_ENUM(TypeProtectionEnvoiEmailsHorsCalvernSystems, peeCasParCas, peeToujoursEnvoyer, peeNeJamaisEnvoyer)

struct TypeParametresSmtp
{
    bool Confirmes = false;
    QString NomServeur;
    Word PortTcpServeur = 587;
    QString NomExpediteur;
    QString AdresseExpediteur;
    QString AdresseReponse;
    bool ConserverUneCopie = false;
    QString AdresseDesCopies;
    bool TousEnCopieCachee = true;
    bool AvecAuthentification = false;
    TypeLoginChiffre Identifiant;
    TypeMotDePasseChiffre MotDePasse;
    bool TLSImplicite = false;
    bool IgnorerStartTls = false;
    Cardinal TimeOut = 10000;
    bool ResetAChaqueEnvoi = false;
    TypeProtectionEnvoiEmailsHorsCalvernSystems ProtectionEnvoiHorsCalvernSystems =
        TypeProtectionEnvoiEmailsHorsCalvernSystems::peeCasParCas;

    // Not usable as they are: unconfirmed, a missing server, port, sender or
    // copy address, or authentication without login and password.
    bool SontIncomplets() const;
};

class TStockageParametresInternet : public TClasseNonInstanciable
{
public:
    // True once the client is launched: the user's settings only.
    static bool& StockageDansRegistre();
    // ADossiers: the special folders (the registered ones when nil).
    static TypeParametresSmtp LireParametresSmtp(const Ref<IDossierSpecial>& ADossiers = nullptr);
    // Raises the SMTP message when the shared file cannot be saved.
    static void EcrireParametresSmtp(const TypeParametresSmtp& AParametres, const Ref<IDossierSpecial>& ADossiers = nullptr);
};
