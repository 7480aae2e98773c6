#include "core/xi/ParametresBase.h"

// ---------------------------------------------------------------------------
// Formats

void TFSRollbackTransaction::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSRollbackTransaction> i = Supports<IFSRollbackTransaction>(AInterface))
        i->SerialiserRollback(AFormateur, this);
    else
        TFSElements::SerialiserInterface(AInterface, AFormateur);
}

void TFSRollbackTransaction::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSRollbackTransaction> i = Supports<IFSRollbackTransaction>(AInterface))
        i->DeserialiserRollback(AFormateur, this);
    else
        TFSElements::DeserialiserInterface(AInterface, AFormateur);
}

void TFSPersistanceParametresBase::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSPersistanceParametresBase> i = Supports<IFSPersistanceParametresBase>(AInterface))
        i->DeserialiserPersistance(AFormateur, this);
    else
        TFSElements::DeserialiserInterface(AInterface, AFormateur);
}

// ---------------------------------------------------------------------------
// TParametresBase

QString TParametresBase::NomInfoRollback() const
{
    return QStringLiteral("InfoRollback_") + ClassName();
}

void TParametresBase::InitialiserRollback()
{
    // Without a provider nothing is open, so there is nothing to undo.
    if (!FTransactions)
        return;
    const QString nom = NomInfoRollback();
    Ref<ITransactionBase> transaction = FTransactions->TransactionCourante();
    while (transaction && !transaction->InfosTransaction(nom)) {
        auto* infos = Nouveau<TInfosRollbackParametresBase>(nom, this);
        transaction->AjouterInfosTransaction({infos});
        infos->SerialiserParametres();
        transaction = transaction->TransactionParente();
    }
}

bool TParametresBase::ModificationSansCommande()
{
    return !FPersistance || FPersistance->ModificationSansCommande();
}

void TParametresBase::NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption)
{
    if (FPersistance)
        FPersistance->NotifierModification(AIndice, AParametres, AOption);
}

void TParametresBase::NotifierApresModification(const QString& ANomPublie, void* AChamp)
{
    if (FPublisher)
        FPublisher->NotifierParametreBase(this, TypeOperation::cNotifApresModification, ANomPublie, AChamp);
}

// ---------------------------------------------------------------------------
// TInfosRollbackParametresBase

TInfosRollbackParametresBase::TInfosRollbackParametresBase(const QString& ANom, TParametresBase* AParametres)
    : FParametres(AParametres), FFlux(Nouveau<TMemoryStream>())
{
    FNom = ANom;
    FFormateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), FFlux, true);
}

void TInfosRollbackParametresBase::SerialiserParametres()
{
    TFSRollbackTransaction::Format()->Serialiser(FParametres, FFormateur.Get());
}

void TInfosRollbackParametresBase::Rollback(TypeCasSimuRollback)
{
    FFlux->SetPosition(0);
    TFSRollbackTransaction::Format()->Deserialiser(FParametres, FFormateur.Get());
}
