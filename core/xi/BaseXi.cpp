#include "core/xi/BaseXi.h"

// ---------------------------------------------------------------------------
// TypeTransactionBaseXi

void TypeTransactionBaseXi::Commit()
{
    for (TypeTransactionXi& t : Tables)
        t.Valider();
    Tables.clear();
    TListeObjetsTransactionnels* objets = ObjetsTransactionnels;
    ObjetsTransactionnels = nullptr;
    if (objets)
        objets->Commit();
}

void TypeTransactionBaseXi::Rollback()
{
    for (TypeTransactionXi& t : Tables)
        t.Annuler();
    Tables.clear();
    TListeObjetsTransactionnels* objets = ObjetsTransactionnels;
    ObjetsTransactionnels = nullptr;
    if (objets)
        objets->Rollback();
}

void TypeTransactionBaseXi::Abandonner()
{
    Tables.clear();
    ObjetsTransactionnels = nullptr;
}

// ---------------------------------------------------------------------------
// TGestionArticlesInitiauxEtCommandes

void TGestionArticlesInitiauxEtCommandes::Compter(TIntegerDynArray& ACompteurs) const
{
    ACompteurs.clear();
    ACompteurs.reserve(FBase->NbTables());
    for (TXiClientServeur_* t : FBase->Tables())
        ACompteurs.append(Integer(t->NbArticles()));
}

void TGestionArticlesInitiauxEtCommandes::Comparer(const TIntegerDynArray& ACompteurs)
{
    // Tables registered after the counting have no count to compare with.
    const Integer n = qMin(Integer(ACompteurs.size()), FBase->NbTables());
    for (Integer i = 0; i < n; ++i) {
        TXiClientServeur_* t = FBase->GetTableParRang(i);
        if (ACompteurs.at(i) < Integer(t->NbArticles()))
            FClasses.Add(t->ClassType());
    }
}

// ---------------------------------------------------------------------------
// TBaseXi

TBaseXi::TBaseXi(Integer ANumero)
    : FExtensions(Nouveau<TDictionnaireExtensions>()),
      FObjetsParClasse(Nouveau<TDictionnaireObjetParClasse>(true)),
      FNumero(ANumero),
      FObjetsTransactionnels(Nouveau<TListeObjetsTransactionnels>()),
      FAssociations(Nouveau<TAssocParGenreValeurEtTable>()),
      FPublisher(Nouveau<TPublisherBaseXi>(this))
{
}

TBaseXi::~TBaseXi()
{
    FExtensions->Vider();
    FreeAndNil(FExtensions);
    FreeAndNil(FObjetsParClasse);
    FGestionnairesArticlesInitiaux.clear();
    FreeAndNil(FObjetsTransactionnels);
    for (TRequetesXi* r : std::as_const(FRequetes))
        Liberer(r);
    FRequetes.clear();
    FTablesParClasse.clear();
    FTablesParClasseDemandee.clear();
    for (TXiClientServeur_* t : std::as_const(FTables))
        Liberer(t);
    FTables.clear();
    for (TParametresBase* p : std::as_const(FParametres))
        Liberer(p);
    FParametres.clear();
    FreeAndNil(FPublisher);
    FreeAndNil(FAssociations);
}

void TBaseXi::Initialiser()
{
    TObject::Initialiser();
    CreerParametres();
    CreerTables();
    DeclarerAssociations();
    const Integer n = NbTables();
    for (Integer i = 0; i < n; ++i)
        FTables.at(i)->SetAssocGenre(FAssociations);
    for (Integer i = 0; i < n; ++i)
        FTables.at(i)->DeclarerReferencements();
    CreerRequetes();
    CreerRequetesVisu();
}

void TBaseXi::AjouterParametres(TParametresBase* AParametres)
{
    FParametres.append(AParametres);
    AParametres->SetPublisher(FPublisher);
    AParametres->SetDictionnaireExtensions(FExtensions);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable)
{
    FTables.append(ATable);
    FTablesParClasse.insert(ATable->ClassType(), ATable);
    ATable->SetDictionnaireExtensions(FExtensions);
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes)
{
    FRequetes.append(ARequetes);
    ARequetes->SetExtensions(FExtensions);
    QList<TObjetTransactionnel*> objets;
    ARequetes->ObjetsTransactionnels(objets);
    for (TObjetTransactionnel* o : std::as_const(objets))
        FObjetsTransactionnels->Add(o);
}

TXiClientServeur_* TBaseXi::ChercherTable(TClass AClasse)
{
    if (TXiClientServeur_* t = FTablesParClasse.value(AClasse))
        return t;
    if (TXiClientServeur_* t = FTablesParClasseDemandee.value(AClasse))
        return t;
    for (TXiClientServeur_* t : std::as_const(FTables)) {
        if (t->InheritsFrom(AClasse)) {
            FTablesParClasseDemandee.insert(AClasse, t);
            return t;
        }
    }
    return nullptr;
}

void TBaseXi::EnregistrerObjet(TClass AClasse, TObject* AObjet, bool ATenirObjet)
{
    FObjetsParClasse->EnregistrerObjet(AClasse, AObjet, ATenirObjet);
}

void TBaseXi::DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire)
{
    FObjetsParClasse->DeEnregistrerObjet(AClasse, ALibererSiProprietaire);
}

bool TBaseXi::TryGetServiceDeGuid(const TGUID& AGuidService, Ref<IInterface>& AService, void** AInterface) const
{
    AService = nullptr;
    if (AInterface)
        *AInterface = nullptr;
    if (!FServices)
        return false;
    TListeProxiesServicesInvocables* liste = FServices->GetListeProxies();
    return liste && liste->TryGetServiceDeGuid(AGuidService, AService, AInterface);
}

Ref<IInterface> TBaseXi::GetInterface(const TGUID& AGuidService) const
{
    Ref<IInterface> r;
    if (!TryGetServiceDeGuid(AGuidService, r))
        throw EProxyNonRecense_GraveNePasIgnorer(AGuidService);
    return r;
}

void TBaseXi::SetGestionnaireArticlesInitiaux(TClass AClasse, const Ref<IGestionnaireArticlesInitiaux>& AGestionnaire)
{
    FGestionnairesArticlesInitiaux.insert(AClasse, AGestionnaire);
}

Ref<ITransactionBase> TBaseXi::DebuterTransaction(bool AOption)
{
    if (!FTransactions)
        throw EInvalidOpException(RS_BaseXi::SSansGestionnaireTransactions);
    return FTransactions->DemarrerTransaction(AOption);
}

bool TBaseXi::EnTransaction() const
{
    return FTransactions && FTransactions->EnTransaction();
}

TGestionnaireInvocateursMultiples* TBaseXi::GestionnaireEvenementsTransaction() const
{
    return FTransactions ? FTransactions->GestionnaireEvenements() : nullptr;
}

void TBaseXi::Vider()
{
    for (TXiClientServeur_* t : std::as_const(FTables))
        t->Vider();
    FObjetsTransactionnels->InitialiserObjets();
}

void TBaseXi::ReconstruireReferences()
{
    for (TXiClientServeur_* t : std::as_const(FTables))
        t->LibererValeursInterdites();
}

void TBaseXi::CreerArticlesInitiaux(TClass AClasse, bool AIndicateur)
{
    if (!AClasse) {
        const QList<TXiClientServeur_*> tables = FTables;
        for (TXiClientServeur_* t : tables)
            CreerArticlesInitiaux(t->ClassType(), AIndicateur);
        return;
    }
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = FGestionnairesArticlesInitiaux.value(AClasse);
    if (!gestionnaire)
        return;
    TXiClientServeur_* table = GetTable(AClasse);
    if (!table)
        return;
    const Cardinal nbAvant = table->NbArticles();
    TGestionArticlesInitiauxEtCommandes* suivi = GetObjetParClasse<TGestionArticlesInitiauxEtCommandes>();
    TIntegerDynArray compteurs;
    if (suivi)
        suivi->Compter(compteurs);
    try {
        gestionnaire->PreparerArticlesInitiaux(AIndicateur);
        gestionnaire->InitialiserArticles(AIndicateur);
        if (!AIndicateur)
            gestionnaire->CompleterArticles(nbAvant);
    } catch (...) {
        // A base must open even when one of its default articles cannot be
        // made; what was made is still recorded below.
    }
    if (suivi)
        suivi->Comparer(compteurs);
}

void TBaseXi::NotifierTousGestionnaires(const Ref<IContexteArticlesInitiaux>& AContexte)
{
    for (const Ref<IGestionnaireArticlesInitiaux>& g : std::as_const(FGestionnairesArticlesInitiaux))
        if (g)
            g->SetContexte(AContexte);
}

void TBaseXi::PurgerArticlesNonReferences()
{
    const QList<TClass> classes = TablesAPurger();
    for (TClass c : classes) {
        TXiClientServeur_* table = GetTable(c);
        if (!table)
            continue;
        const TCardinalDynArray numeros = table->GetNumerosArticles();
        for (Cardinal n : numeros) {
            if (table->NbReferences(n) != 0)
                continue;
            try {
                table->Supprimer({n});
            } catch (...) {
                // An article that cannot go now stays for a later purge.
            }
        }
    }
}

// ---------------------------------------------------------------------------
// TSetupBaseXi

void TSetupBaseXi::SetServices(TBaseXi* ABase, const Ref<ICanalServices>& AServices,
                               TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
{
    ABase->FServices = AServices;
    ABase->FGestionnaireEvenements = AGestionnaireEvenements;
}

void TSetupBaseXi::SetIdentifiant(TBaseXi* ABase, const QString& AIdentifiant)
{
    ABase->FIdentifiant = AIdentifiant;
}

void TSetupBaseXi::SetTransactions(TBaseXi* ABase, const Ref<IBaseTrans>& ATransactions)
{
    ABase->FTransactions = ATransactions;
}

bool TSetupBaseXi::TransactionEnCours(TBaseXi* ABase)
{
    return ABase->FTransactions && ABase->FTransactions->TransactionCourante();
}

TypeTransactionBaseXi TSetupBaseXi::NouvelleTransaction(TBaseXi* ABase)
{
    TypeTransactionBaseXi transaction;
    transaction.Tables.reserve(ABase->NbTables());
    for (TXiClientServeur_* t : std::as_const(ABase->FTables)) {
        TypeTransactionXi handle;
        handle.FXi = t->DebuterTransaction();
        transaction.Tables.append(handle);
    }
    transaction.ObjetsTransactionnels = ABase->FObjetsTransactionnels;
    transaction.ObjetsTransactionnels->InitTransaction();
    return transaction;
}
