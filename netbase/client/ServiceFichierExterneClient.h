#pragma once
// The external-file service of the published base on the client. What the
// client created, changed or deleted during the current work (its memo of
// actions per genre and relative path) is served from the local disk;
// every other file is asked of the server through
// IServiceFichierExterneServeur. Full names are always the genre's root
// joined with a relative path that stays below that root: a path that
// would leave it is refused.

#include "archive/server/GestionTransactionnelFichierExterne.h"
#include "archive/server/ServiceCP_FichierExterne.h"
#include "model/TableCP_FichierExterne.h"

#include "core/xi/BaseXiServices.h"
#include "core/xi/TransactionsContrats.h"

// Answered by the server for the files the client did not touch.
struct IServiceFichierExterneServeur : virtual IInterface
{
    CV_INTERFACE(IServiceFichierExterneServeur, IInterface, "{586DBC57-E330-4A76-963C-0C97EF92B4DD}")
    virtual bool FichierExisteServeur(Cardinal ANumeroFichierExterne) = 0;
    virtual bool FichierExisteSynchroniseServeur(Cardinal ANumeroFichierExterne) = 0;
    virtual QString GetNomFichierServeur(Cardinal ANumeroFichierExterne) = 0;
    virtual QString GetRepertoireRacinePourGenreServeur(Cardinal ANumeroFichierExterne) = 0;
    virtual void GetStreamFichierServeur(Cardinal ANumeroFichierExterne, Sortie<TFluxSerialisable*> AStream) = 0;
};
CV_OPERATIONS(IServiceFichierExterneServeur,
              CV_OP(FichierExisteServeur, "ANumeroFichierExterne"),
              CV_OP(FichierExisteSynchroniseServeur, "ANumeroFichierExterne"),
              CV_OP(GetNomFichierServeur, "ANumeroFichierExterne"),
              CV_OP(GetRepertoireRacinePourGenreServeur, "ANumeroFichierExterne"),
              CV_OP(GetStreamFichierServeur, "ANumeroFichierExterne", "AStream"))

// The full name of a relative path below a root: empty when the path is
// absolute, climbs out with "..", or reaches outside through a link.
QString CheminSousRacine(const QString& ARacine, const QString& ACheminRelatif);

class TServiceFichierExterneClient : public TObjetInterfacable, public virtual IServiceFichierExterne
{
    CV_CLASSE(TServiceFichierExterneClient, TObjetInterfacable)
    CV_INTERFACES(TServiceFichierExterneClient, IServiceFichierExterne)

    // ATransactions: the base's transactions (nil: none); AServeur: the
    // server's service (nil while not connected).
    TServiceFichierExterneClient(TBaseXi* ABase, TXiFichierExterne* ATable, const Ref<IBaseTrans>& ATransactions,
                                 const Ref<IRepertoiresFichiersExternes>& ARepertoires, const Ref<IServiceFichierExterneServeur>& AServeur);
    ~TServiceFichierExterneClient() override;

    void CreerFichier(const QString& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream, Sortie<Cardinal> ANumeroCree) override;
    void CreerEnregistrement(const QString& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille, const QString& ACheckSum,
                             Sortie<Cardinal> ANumeroCree) override;
    void CreerEnregistrementFichier(const QString& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                    Sortie<Cardinal> ANumeroCree) override;
    void ModifierNomFichier(Cardinal ANumeroFichierExterne, const QString& ANomFichierRelatif, bool ARenommageFichierPhysique) override;
    void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) override;
    bool ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) override;
    bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif, Cardinal AGenre) override;
    void GestionFichierPhysiqueAbsent(Cardinal) override {}
    void SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
    bool SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) override;
    void SupprimerArticle(Cardinal ANumeroFichierExterne) override;
    void SupprimerFichiersObsoletes() override {}
    void SupprimerRollBackInformations() override {}
    void RollBack() override {}
    bool FichierExiste(Cardinal ANumeroFichierExterne) override;
    bool FichierExisteSynchronise(Cardinal ANumeroFichierExterne) override;
    QString GetNomFichier(Cardinal ANumeroFichierExterne) override;
    QString GetRepertoireRacinePourGenre(Cardinal ANumeroFichierExterne) override;
    void GetStreamFichier(Cardinal ANumeroFichierExterne, Sortie<TFluxSerialisable*> AStream) override;
    void SynchroniserAvecFichierPhysique() override;
    void GetListeFichiersExternesObsoletesDuGenre(Cardinal AGenre, Sortie<TCardinalDynArray> AFichiersExternes) override;

    // The local proxy through which the base's calls of this service run
    // here (bound to this service).
    Ref<IProxyServiceInvocable> CreerProxy();
    // Checks a file about to be written; nothing here.
    virtual void VerifierAvantEcriture(const QString& ANomFichierRelatif, TStream* AStream) {}
    TGestionTransactionnelFichierExterneClient* Memo() const { return FMemo; }

private:
    bool FichiersPhysiquesGeres() const { return FTable->ModificationFichierPhysiqueAutorisee(); }
    TypeFichierExterne Charger(Cardinal ANumero) const;
    bool EssayerCharger(Cardinal ANumero, TypeFichierExterne& AEnregistrement) const;
    TypeActionsFichierExterneClient MemoDe(const TypeFichierExterne& AEnregistrement) const;
    // Empty when refused.
    QString NomComplet(Cardinal AGenre, const QString& ACheminRelatif) const;
    // True: answer locally; false: ask the server; ASupprime: deleted in
    // the current work.
    bool ReponseLocale(Cardinal ANumero, bool& AExiste, bool& ASupprime);
    void EcrirePhysique(const QString& AChemin, TStream* AStream);
    template <class F>
    void EnTransaction(F AAction);

    TBaseXi* FBase;
    TXiFichierExterne* FTable;
    Ref<IBaseTrans> FTransactions;
    TGestionTransactionnelFichierExterneClient* FMemo;
    Ref<IServiceFichierExterneServeur> FServeur;
};
