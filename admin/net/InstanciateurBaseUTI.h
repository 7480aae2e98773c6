#pragma once
// The instanciators of the user base, one layer each: the file format; the
// creation of the two bases with the interlocutor they talk through and an
// optional hook; the product's version and code, the initial-article
// managers and the subscriber to the server's broadcasts; and, for the
// graphical client's main user base, the rights verifier.
//
// The generic base instanciator of the client's bases is not here: what the
// user-base manager needs of these classes is the personalisation of a net
// base (formatter list, file object) and CreerBases.

#include "admin/net/FichierBaseUTI.h"
#include "admin/net/VerifieurDroitsUtilisateurConnecte.h"

#include "netbase/fichier/PersonnalisationFichier.h"

// Called once both bases of a new user base exist.
struct IApresCreationBasesUTI : virtual IInterface
{
    CV_INTERFACE(IApresCreationBasesUTI, IInterface, "{3C0B7F52-9A1E-4D86-B2F4-6E8D15C7A903}")
    virtual void ApresCreation(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) = 0;
};

// Where the interlocutor of the user bases comes from (the provider of the
// public interlocutors); nil when it has none under that number.
struct IFournisseurInterlocuteurUTI : virtual IInterface
{
    CV_INTERFACE(IFournisseurInterlocuteurUTI, IInterface, "{8E41D2A7-5C03-4B9F-A6E1-0F7B39C4D258}")
    virtual Ref<IInterlocuteur> InterlocuteurDeNumero(Integer ANumero) = 0;
};

class TInstanciateurBaseUTI : public TPersonnalisationNetBaseFichier
{
    CV_CLASSE(TInstanciateurBaseUTI, TPersonnalisationNetBaseFichier)

public:
    // AMode: the value every user base it creates receives (2 in the
    // graphical client).
    explicit TInstanciateurBaseUTI(Byte AMode, const Ref<IInfosProduitNetBase>& AInfosProduit = {})
        : TPersonnalisationNetBaseFichier(QStringLiteral(".profils"), TypeModeOuvertureFichier::GOF_LectureEcriture), FMode(AMode),
          FInfosProduit(AInfosProduit)
    {
    }

    Ref<IListeNetFormatterClass> CreerListeFormatterClass() override
    {
        return NouveauRef<IListeNetFormatterClass, TListeNetFormatterClassBaseUtilisateurs>();
    }
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TNetFichierParametresUtilisateurs>(ABase);
    }

    Byte Mode() const { return FMode; }
    const Ref<IInfosProduitNetBase>& InfosProduit() const { return FInfosProduit; }

private:
    Byte FMode;
    Ref<IInfosProduitNetBase> FInfosProduit;
};

// The creation of the two bases of a user base, and the interlocutor they
// talk to the server through.
class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI
{
    CV_CLASSE(TInstanciateurBaseUTIClient, TInstanciateurBaseUTI)

public:
    // AFlags: bit 0, the administration group is designated by its origin.
    TInstanciateurBaseUTIClient(Byte AMode, const Ref<IInfosProduitNetBase>& AInfosProduit, Cardinal AFlags,
                                const Ref<IFournisseurInterlocuteurUTI>& AFournisseur, Integer ANumeroInterlocuteur,
                                const Ref<IApresCreationBasesUTI>& AApresCreation = {})
        : TInstanciateurBaseUTI(AMode, AInfosProduit), FFlags(AFlags), FFournisseur(AFournisseur), FNumeroInterlocuteur(ANumeroInterlocuteur),
          FApresCreation(AApresCreation)
    {
    }

    // The bases of user base ANumero (0: the main one); the caller owns both,
    // the user base to be freed after its network base.
    virtual void CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI);
    // The provider's interlocutor of the instanciator's number; nil when none.
    Ref<IInterlocuteur> InterlocuteurDesBases() const;

    Cardinal Flags() const { return FFlags; }
    Integer NumeroInterlocuteur() const { return FNumeroInterlocuteur; }

private:
    Cardinal FFlags;
    Ref<IFournisseurInterlocuteurUTI> FFournisseur;
    Integer FNumeroInterlocuteur;
    Ref<IApresCreationBasesUTI> FApresCreation;
};

// This product's user bases: version 5.0.1.0, product 4 and no other, the
// initial-article managers, the subscriber to the server's broadcasts.
class TInstanciateurBaseUTIOBClient : public TInstanciateurBaseUTIClient
{
    CV_CLASSE(TInstanciateurBaseUTIOBClient, TInstanciateurBaseUTIClient)

public:
    using TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient;
    void CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI) override;
};

// The graphical client's: interlocutor 4, flags 0, and for the main user
// base the rights verifier of the connected user.
class TInstanciateurBaseUTIOBClientGraphique : public TInstanciateurBaseUTIOBClient
{
    CV_CLASSE(TInstanciateurBaseUTIOBClientGraphique, TInstanciateurBaseUTIOBClient)

public:
    static constexpr Integer NumeroInterlocuteurClient = 4;

    TInstanciateurBaseUTIOBClientGraphique(Byte AMode, const Ref<IInfosProduitNetBase>& AInfosProduit,
                                           const Ref<IFournisseurInterlocuteurUTI>& AFournisseur,
                                           const Ref<IReactionDroitsUtilisateurConnecte>& AModuleClient, TypeSourcesConnexion ASources)
        : TInstanciateurBaseUTIOBClient(AMode, AInfosProduit, 0, AFournisseur, NumeroInterlocuteurClient), FModuleClient(AModuleClient),
          FSources(std::move(ASources))
    {
    }
    void CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI) override;

private:
    Ref<IReactionDroitsUtilisateurConnecte> FModuleClient;
    TypeSourcesConnexion FSources;
};
