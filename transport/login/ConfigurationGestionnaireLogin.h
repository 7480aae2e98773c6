#pragma once
// What a login service tells the client about the way it logs users in.
// The base has no field; the CAS form names the pages of the single
// sign-on. Sent by the server as the result of VerifierCas.

#include "core/serialization/ObjetSerialisable.h"

#include <QString>

class TConfigurationGestionnaireLogin : public TObjetSerialisable
{
    CV_CLASSE(TConfigurationGestionnaireLogin, TObjetSerialisable)

    TConfigurationGestionnaireLogin() = default;
};

class TConfigurationGestionnaireLoginCAS : public TConfigurationGestionnaireLogin
{
    CV_CLASSE(TConfigurationGestionnaireLoginCAS, TConfigurationGestionnaireLogin)

    TConfigurationGestionnaireLoginCAS() = default;

    // 1: the direct-authentication button is always shown; 2: shown after
    // a page failed to load; any other value: hidden.
    static constexpr Byte cBoutonToujours = 1;
    static constexpr Byte cBoutonApresErreur = 2;

    QString UrlPageLogin;
    // Without scheme: where the CAS server sends the ticket back.
    QString UrlService;
    Byte ModeBoutonAuthentificationDirecte = 0;

    bool BoutonVisibleAuDepart() const { return ModeBoutonAuthentificationDirecte == cBoutonToujours; }
    bool BoutonVisibleApresErreur() const
    {
        return ModeBoutonAuthentificationDirecte == cBoutonToujours || ModeBoutonAuthentificationDirecte == cBoutonApresErreur;
    }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};
