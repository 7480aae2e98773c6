#include "core/results/Resultat.h"

namespace {

void AjouterDescendants(IResultat* resultat, TTableauResultats& tous)
{
    for (const Ref<IResultat>& enfant : resultat->GetResultats()) {
        tous.append(enfant);
        AjouterDescendants(enfant.Get(), tous);
    }
}

} // namespace

// ---------------------------------------------------------------------------

TTableauResultats TResultat::GetTousLesResultats()
{
    TTableauResultats tous;
    AjouterDescendants(this, tous);
    return tous;
}

EResultat* TResultat::CreerException()
{
    if (EstAnnulation())
        return Nouveau<EResultatAnnulation>(this);
    return Nouveau<EResultat>(this);
}

void TResultat::AjouterResultat(IResultat* AResultat)
{
    if (AResultat)
        FResultats.append(Ref<IResultat>(AResultat));
}

void TResultat::AjouterAuResultat(IResultat* AParent)
{
    if (AParent)
        AParent->AjouterResultat(this);
}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireEntier(Integer(FResultats.size()));
    for (const Ref<IResultat>& enfant : FResultats)
        AFormateur->EcrireInterface(enfant.Get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    Integer n = 0;
    AFormateur->LireEntier(n);
    // No room is taken ahead: every child read consumes the stream, so a
    // count larger than the data ends with the stream.
    for (Integer i = 0; i < n; ++i) {
        // An object that is not a result is dropped, and goes with its reference.
        if (const Ref<IResultat> enfant = AFormateur->LireInterface(AFormat).Interroger<IResultat>())
            FResultats.append(enfant);
    }
}

// ---------------------------------------------------------------------------

void TErreur_::AjouterAErreur(Ref<IErreur>& AErreur, const QString& AMessage)
{
    if (!AErreur)
        AErreur = NouveauRef<IErreur, TErreur>(AMessage);
    AErreur->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FMessage);
}

void TErreurStatut::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireByte(FStatut);
}

void TErreurStatut::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireByte(FStatut);
}

// ---------------------------------------------------------------------------

Boolean TResultatOperationTableau::EstErreur()
{
    return FElementsEnEchec.Count() > 0;
}

Boolean TResultatOperationTableau::EstAnnulation()
{
    if (FNombreSucces != 0 || FElementsAnnules.IsEmpty())
        return false;
    for (Cardinal element : FElementsEnEchec)
        if (!FElementsAnnules.Contains(element))
            return false;
    return true;
}

void TResultatOperationTableau::AjouterException(const Exception& E, Cardinal AElement, Boolean ASansLever)
{
    const Ref<IResultat> resultat = ResultatDeException(E);
    AjouterResultatElement(resultat.Get(), AElement, ASansLever);
}

Boolean TResultatOperationTableau::AjouterResultatElement(IResultat* AResultat, Cardinal AElement, Boolean ASansLever)
{
    if (!AResultat) {
        ++FNombreSucces;
        return true;
    }
    // Identity as objects: one IInterface per object.
    if (static_cast<IInterface*>(AResultat) != static_cast<IInterface*>(static_cast<IResultat*>(this)))
        AjouterResultat(AResultat);
    const Boolean erreur = AResultat->EstErreur();
    const Boolean annulation = AResultat->EstAnnulation();
    if (!erreur && !annulation) {
        ++FNombreSucces;
        return true;
    }
    if (annulation)
        FElementsAnnules.Append(AElement);
    if (erreur) {
        FElementsEnEchec.Append(AElement);
        if (!ASansLever)
            LeverException(CreerException());
    }
    return false;
}

Boolean TResultatOperationTableau::GetResultatSiNecessaire(Ref<IResultat>& AResultat, Byte AMode)
{
    if (AMode == 2 || !FResultats.isEmpty()) {
        AResultat = Ref<IResultat>(static_cast<IResultat*>(this));
        return true;
    }
    AResultat = nullptr;
    return false;
}

void TResultatOperationTableau::AjouterSucces(TTableauOuvert<Cardinal> AElements)
{
    FNombreSucces += AElements.Length();
}

void TResultatOperationTableau::EcrireElements(IFormatter* AFormateur, const TypeListeCardinal& AElements)
{
    AFormateur->EcrireEntier(AElements.Count());
    for (Cardinal numero : AElements) {
        Cardinal ident = numero;
        if (FTable)
            ident = FIdentTolerant ? FTable->GetIdent(numero) : FTable->GetIdentAvecException(numero);
        AFormateur->EcrireCardinal(ident);
    }
}

void TResultatOperationTableau::LireElements(IFormatter* AFormateur, TypeListeCardinal& AElements)
{
    Integer n = 0;
    AFormateur->LireEntier(n);
    for (Integer i = 0; i < n; ++i) {
        Cardinal ident = 0;
        if (AFormateur->LireCardinal(ident) < 0)
            return;
        AElements.Append(FTable ? FTable->ChercherParIdentAvecException(ident) : ident);
    }
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FTable ? FTable->GetNomPersistanceTable() : QString());
    AFormateur->EcrireEntier(FNombreSucces);
    EcrireElements(AFormateur, FElementsEnEchec);
    EcrireElements(AFormateur, FElementsAnnules);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    const Ref<IContexteSerialisation> contexte = AFormateur->GetContexte();
    inherited::Deserialiser(AFormateur, AFormat);
    QString nom;
    AFormateur->LireString(nom);
    FTable = nullptr;
    if (!nom.isEmpty()) {
        // A formatter without context knows no table, as a context that lacks the name.
        if (!contexte)
            throw EListError(QString(RS_SysConst::SGenericItemNotFound));
        auto* fournisseur = dynamic_cast<IFournisseurTableElementsResultat*>(contexte->GetObjet(nom));
        FTable = fournisseur ? fournisseur->GetTableElementsResultat() : nullptr;
        if (!FTable)
            throw EInvalidCast();
    }
    AFormateur->LireEntier(FNombreSucces);
    LireElements(AFormateur, FElementsEnEchec);
    LireElements(AFormateur, FElementsAnnules);
}

// ---------------------------------------------------------------------------

EResultat::EResultat(IResultat* AResultat) : FResultat(AResultat)
{
    if (FResultat)
        SetMessage(FResultat->GetMessage());
}

void EResultat::AjouterResultatParent(IResultat* AResultat)
{
    if (!AResultat)
        return;
    // Held across the change: the parent may be the only other owner.
    const Ref<IResultat> parent(AResultat);
    parent->AjouterResultat(FResultat.Get());
    FResultat = parent;
    SetMessage(parent->GetMessage());
}

bool EResultat::ChercherInterface(const TGUID& iid, void** obj)
{
    if (iid == IExceptionAvecResultat::IID)
        return Repondre<IExceptionAvecResultat>(this, obj);
    return inherited::ChercherInterface(iid, obj);
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireInterface(FResultat.Get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    FResultat = AFormateur->LireInterface(AFormat).Interroger<IResultat>();
    if (FResultat)
        SetMessage(FResultat->GetMessage());
}

TObject* TInstanciateurEResultat::CreerInstance()
{
    if (!FClasse || !FClasse->InheritsFrom(EResultat::Classe()))
        return nullptr;
    return FClasse->Creer();
}

namespace {
void DeclarerInstanciateurEResultat(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfo)
{
    if (AMetaInfo)
        AMetaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurEResultat>(AClasse));
}
} // namespace

// ---------------------------------------------------------------------------

Ref<IResultat> ResultatDeException(const Exception& E)
{
    auto* i = dynamic_cast<IInterface*>(const_cast<Exception*>(&E));
    if (const Ref<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(i))
        if (Ref<IResultat> resultat = avecResultat->GetResultat())
            return resultat;
    return NouveauRef<IResultat, TErreur>(E.Message());
}

QString TexteDuResultat(IResultat* AResultat, Boolean AAvecTitres, const QString& ASeparateur)
{
    if (!AResultat)
        return {};
    QString texte = AResultat->GetMessage();
    for (const Ref<IResultat>& descendant : AResultat->GetTousLesResultats()) {
        texte += ASeparateur;
        if (AAvecTitres)
            if (const Ref<IResultatAvecTitre> avecTitre = descendant.Interroger<IResultatAvecTitre>())
                texte += avecTitre->GetTitre() + QStringLiteral("\r\n");
        texte += descendant->GetMessage();
    }
    return texte;
}

void InitialiserUnite_Resultat()
{
    EExceptionSerialisable::RedefinirDeclarerInstanciateur(EResultat::Classe(), &DeclarerInstanciateurEResultat);
    EExceptionSerialisable::DeclarerMetaInfoClasse<EResultat>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EResultatAnnulation>();
    // Every concrete class, so that a reader knows each one before it has
    // written any.
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultat>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatAvecTitre>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreur_>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreur>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurAnnulation>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurStatut>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatOperationTableau>();
}
