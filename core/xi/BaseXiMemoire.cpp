#include "core/xi/BaseXiMemoire.h"

// ---------------------------------------------------------------------------
// TTransactionBaseMemoire

TTransactionBaseMemoire::TTransactionBaseMemoire(TBaseTransMemoire* AFournisseur, const Ref<ITransactionBase>& AParent,
                                                 TypeCasSimuRollback ACas)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FFournisseur(AFournisseur), FParent(AParent), FCas(ACas)
{
    if (FParent)
        FNiveau = FParent->Niveau() + 1;
}

TTransactionBaseMemoire::~TTransactionBaseMemoire()
{
    FEtat.Abandonner();
    for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
        Liberer(i);
}

Ref<ITransactionBase> TTransactionBaseMemoire::DemarrerTransaction(bool ASimulation)
{
    return FFournisseur->DemarrerTransaction(ASimulation);
}

Integer TTransactionBaseMemoire::AjouterInfosTransaction(const TInfosTransactionSupplementaires& AInfos)
{
    FInfos.append(AInfos);
    return Integer(AInfos.size());
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::InfosTransaction(const QString& ANom)
{
    for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
        if (i && i->FNom == ANom)
            return i;
    return nullptr;
}

bool TTransactionBaseMemoire::RollbackTransactionsInternes()
{
    bool oubli = false;
    const ITransactionBase* moi = this;
    while (FFournisseur->FCourante && FFournisseur->FCourante.Get() != moi) {
        oubli = true;
        const Ref<ITransactionBase> interne = FFournisseur->FCourante;
        interne->Rollback();
        if (FFournisseur->FCourante == interne)
            break;
    }
    return oubli;
}

void TTransactionBaseMemoire::Terminer()
{
    FTerminee = true;
    const ITransactionBase* moi = this;
    if (FFournisseur->FCourante.Get() == moi)
        FFournisseur->FCourante = FParent;
}

void TTransactionBaseMemoire::Commit()
{
    if (FTerminee)
        return;
    if (RollbackTransactionsInternes()) {
        Rollback();
        throw Exception(RS_BaseXiMemoire::SOubliFinTransaction);
    }
    // Keeps this transaction alive until it has ended.
    const Ref<ITransactionBase> tenu(this);
    try {
        FEtat.Commit();
        for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
            i->Commit();
        if (!FCommandes.isEmpty()) {
            if (const Ref<ITransactionNetBase> parent = FParent.Interroger<ITransactionNetBase>())
                parent->AjouterCommandes(FCommandes);
            else
                FFournisseur->FCommandes.append(FCommandes);
            FCommandes.clear();
        }
    } catch (...) {
        Terminer();
        throw;
    }
    Terminer();
}

void TTransactionBaseMemoire::Rollback()
{
    if (FTerminee)
        return;
    const Ref<ITransactionBase> tenu(this);
    const bool oubli = RollbackTransactionsInternes();
    FCommandes.clear();
    try {
        FEtat.Rollback();
        for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
            i->Rollback(FCas);
    } catch (...) {
        Terminer();
        throw;
    }
    Terminer();
    if (oubli)
        throw Exception(RS_BaseXiMemoire::SOubliFinTransaction);
}

// ---------------------------------------------------------------------------
// TBaseTransMemoire

void TBaseTransMemoire::Attacher(TBaseXi* ABase, const Ref<TBaseTransMemoire>& ATransactions)
{
    TSetupBaseXi::SetTransactions(ABase, ATransactions);
    for (TParametresBase* p : ABase->Parametres()) {
        p->SetTransactions(ATransactions);
        if (ATransactions)
            p->SetPersistance(NouveauRef<IPersistanceParametresBase, TPersistanceParametresBaseMemoire>(ATransactions.Get(), p));
        else
            p->SetPersistance(nullptr);
    }
}

Ref<ITransactionBase> TBaseTransMemoire::DemarrerTransaction(bool ASimulation)
{
    TypeCasSimuRollback cas = TypeCasSimuRollback::cRollbackHorsSimu;
    if (FCourante && FCourante->EstSimulation())
        cas = TypeCasSimuRollback::cRollbackRestantSimu;
    else if (ASimulation)
        cas = TypeCasSimuRollback::cRollBackSortieSimu;
    auto* t = Nouveau<TTransactionBaseMemoire>(this, FCourante, cas);
    const Ref<ITransactionBase> transaction(t);
    FCourante = transaction;
    if (FBase)
        t->FEtat = TSetupBaseXi::NouvelleTransaction(FBase);
    return transaction;
}

void TBaseTransMemoire::SetTransactionCourante(const Ref<ITransactionBase>& ATransaction)
{
    FCourante = ATransaction.Interroger<ITransactionNetBase>();
}

void TBaseTransMemoire::EnregistrerCommande(const TypeCommandeSerialisee& ACommande)
{
    if (const Ref<ITransactionNetBase> t = FCourante.Interroger<ITransactionNetBase>())
        t->AjouterCommandes({ACommande});
    else
        FCommandes.append(ACommande);
}

// ---------------------------------------------------------------------------
// TPersistanceParametresBaseMemoire

void TPersistanceParametresBaseMemoire::NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool)
{
    FTransactions->EnregistrerCommande(TCommandeParametresBase::Commande(FParametres->ClassName(), AIndice, AParametres));
}

// ---------------------------------------------------------------------------
// TCommandeParametresBase

TypeCommandeSerialisee TCommandeParametresBase::Commande(const QString& ANomClasse, Integer AIndice,
                                                        const TParametresModification& AParametres)
{
    TypeCommandeSerialisee c;
    c.Flux = Ecrire(ANomClasse, AIndice, AParametres);
    c.Actions = {TypeActionCommandeSerialisee::ACS_EcritureDansFichier, TypeActionCommandeSerialisee::ACS_DiffusionClient};
    return c;
}

QByteArray TCommandeParametresBase::Ecrire(const QString& ANomClasse, Integer AIndice, const TParametresModification& AParametres)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    f->EcrireString(ANomClasse);
    f->EcrireLongInt(AIndice);
    f->EcrireLongInt(Integer(AParametres.size()));
    for (const Ref<ICustomParametre>& p : AParametres) {
        f->EcrireString(p ? p->GetNom() : QString());
        f->EcrireInterface(p.Get(), TFSElements::Format());
    }
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

void TCommandeParametresBase::Lire(const QByteArray& ACommande, QString& ANomClasse, Integer& AIndice,
                                   TDictionnaireParametres* AParametres)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    flux->Write(ACommande.constData(), ACommande.size());
    flux->SetPosition(0);
    f->LireString(ANomClasse);
    f->LireLongInt(AIndice);
    Integer n = 0;
    f->LireLongInt(n);
    // Each value takes at least its name's length and its class name's.
    if (n < 0 || Int64(n) * 8 > flux->Size() - flux->Position())
        throw EReadError();
    for (Integer i = 0; i < n; ++i) {
        QString nom;
        f->LireString(nom);
        // An object that is not a parameter is a fault of the stream; it goes
        // with its reference.
        const Ref<ICustomParametre> p = f->LireInterface(TFSElements::Format()).Interroger<ICustomParametre>();
        if (!p)
            throw EReadError();
        p->SetNom(nom);
        AParametres->Ajouter(p);
    }
}

bool TCommandeParametresBase::Executer(TBaseXi* ABase, const QByteArray& ACommande)
{
    QString nomClasse;
    Integer indice = 0;
    TDictionnaireParametres* parametres = Nouveau<TDictionnaireParametres>();
    try {
        Lire(ACommande, nomClasse, indice, parametres);
        for (TParametresBase* p : ABase->Parametres()) {
            if (p->ClassName() == nomClasse) {
                p->AppliquerModification(indice, parametres);
                Liberer(parametres);
                return true;
            }
        }
    } catch (...) {
        Liberer(parametres);
        throw;
    }
    Liberer(parametres);
    return false;
}
