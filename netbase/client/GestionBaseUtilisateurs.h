#pragma once
// The user-base manager: it owns the current user base and its network base,
// makes them through the user base's instanciator, frees them, exchanges
// them with a stream, and opens, creates, replaces and checks the
// ".profils" file with the messages the user sees.

#include "admin/net/GestionAbonnementsBaseUtilisateurs.h"
#include "admin/net/InstanciateurBaseUTI.h"

#include "netbase/client/VerrouillageFichier.h"

#include "core/xi/I_GestionBaseUtilisateurs.h"

#include <functional>

namespace RS_GestionBaseUtilisateurs {
CV_RESOURCESTRING(GestionBaseUtilisateurs, SLectureImpossible, "Lecture de la base utilisateurs %s impossible (%s)")
CV_RESOURCESTRING(GestionBaseUtilisateurs, SErreurRelecture, "Erreur relecture fichier profils suite à remplacement")
} // namespace RS_GestionBaseUtilisateurs

// The release of a user base, fired by its manager before both bases go.
// Its first parameter is passed by reference so that the type differs from
// the creation's: invokers are found by type.
using TEvenementLiberationBaseUtilisateurs = TMethode<void(TBaseXiUTI* const&, TNetBaseUTI*)>;

// What OuvrirBaseUtilisateurs answers.
enum : Integer
{
    OBU_AucunFichier = 0,
    OBU_FichierLu = 1,
    OBU_FichierRecree = 2,
    OBU_FichierInaccessible = 3,
    OBU_FichierCree = 4,
    OBU_CreationImpossible = 5,
    OBU_EcritureRefusee = 6,
};

struct IGestionNetBaseUtilisateurs : virtual IGestionBaseUtilisateurs
{
    CV_INTERFACE(IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs, "{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}")
    // True after CreerBaseUtilisateursSeparee, false after CreerBaseUtilisateurs.
    virtual Boolean CopieSepareeFournie() = 0;
    // Nil when none.
    virtual TNetBaseUTI* NetBaseUtilisateurs() = 0;
    // Empty when the manager has no file.
    virtual QString NomFichierBaseUtilisateurs() = 0;
    virtual void SetNomFichierBaseUtilisateurs(const QString& ANom) = 0;
    // Nil when none was given.
    virtual TGestionnaireInvocateursMultiples* GestionnaireEvenements() = 0;
    virtual void CreerBaseUtilisateurs() = 0;
    virtual void LibererBaseUtilisateurs() = 0;
    // Both bases are the caller's, the user base to be freed after its
    // network base; the managed pair is left as it is.
    virtual void CreerBaseUtilisateursSeparee(TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI) = 0;
    // One of the OBU_ codes.
    virtual Integer OuvrirBaseUtilisateurs(Boolean AVerifierEcriture) = 0;
    virtual void EcrireBaseUtilisateursDansFlux(TStream* AFlux) = 0;
    virtual void LireBaseUtilisateursDepuisFlux(TStream* AFlux) = 0;
    // Raises with the reason when the replacing file does not read, or
    // when the manager's file does not read again afterwards.
    virtual Boolean RemplacerFichierBaseUtilisateurs(const QString& AFichier, Boolean AGarderMotDePasse) = 0;
    virtual Boolean EcritureAutorisee() = 0;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs, public virtual ISourceBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateurs, IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs, ISourceBaseUtilisateurs)

public:
    // The clear login of the connected user; empty when none.
    using TLoginConnecte = std::function<QString()>;

    // The file is ADossier's answer joined with ANomFichier; no file when
    // the name is empty. AGestionnaire may be nil; it is not owned.
    TGestionBaseUtilisateurs(TInstanciateurBaseUTIClient* AInstanciateur, const std::function<QString()>& ADossier,
                             const QString& ANomFichier, TGestionnaireInvocateursMultiples* AGestionnaire,
                             TLoginConnecte ALoginConnecte = {});
    ~TGestionBaseUtilisateurs() override;

    // IGestionBaseUtilisateurs
    TBaseXiUTI* BaseXiUTI() override { return FBaseXiUTI; }
    Boolean BaseUTICreee() override { return FBaseXiUTI != nullptr; }

    // ISourceBaseUtilisateurs
    TNetBaseUTI* NetBaseUTI() override { return FNetBaseUTI; }
    TGestionnaireInvocateursMultiples* InvocateursEvenements() override { return FGestionnaire; }

    // IGestionNetBaseUtilisateurs
    Boolean CopieSepareeFournie() override { return FCopieSepareeFournie; }
    TNetBaseUTI* NetBaseUtilisateurs() override { return FNetBaseUTI; }
    QString NomFichierBaseUtilisateurs() override { return FNomFichier; }
    void SetNomFichierBaseUtilisateurs(const QString& ANom) override { FNomFichier = ANom; }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() override { return FGestionnaire; }
    void CreerBaseUtilisateurs() override;
    void LibererBaseUtilisateurs() override;
    void CreerBaseUtilisateursSeparee(TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI) override;
    Integer OuvrirBaseUtilisateurs(Boolean AVerifierEcriture) override;
    void EcrireBaseUtilisateursDansFlux(TStream* AFlux) override;
    void LireBaseUtilisateursDepuisFlux(TStream* AFlux) override;
    Boolean RemplacerFichierBaseUtilisateurs(const QString& AFichier, Boolean AGarderMotDePasse) override;
    Boolean EcritureAutorisee() override;

    // The integers that close the stream form, written as zeros.
    static constexpr int NombreEntiersFinFlux = 7 + 10 + 10;

private:
    // 0 read; 1 the file is held elsewhere; 2 any other failure.
    Integer LireFichier(const QString& AFichier, const TModeOuvertureFichierDynArray& AModes, QString& AMessage);
    bool CreerNouveauFichier(QString& AMessage);
    void RecreerBaseUtilisateurs();
    // The password of the connected user, when the table holds it.
    bool MotDePasseConnecte(QString& AMotDePasse) const;
    void AppliquerMotDePasseConnecte(const QString& AMotDePasse);

    Ref<IPersonnalisationNetBase> FTenueInstanciateur;
    TInstanciateurBaseUTIClient* FInstanciateur;
    QString FNomFichier;
    bool FCopieSepareeFournie = false;
    TBaseXiUTI* FBaseXiUTI = nullptr;
    TNetBaseUTI* FNetBaseUTI = nullptr;
    TGestionnaireInvocateursMultiples* FGestionnaire;
    TLoginConnecte FLoginConnecte;
    Ref<IGestionResultatVerrouillageFichier> FResultatVerrouillage;
};
