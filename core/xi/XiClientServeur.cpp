#include "core/xi/XiClientServeur.h"

#include "core/serialization/DescripteursChamps.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------------------
// TReferencement

Cardinal TReferencement::ValeurChamp(const void* AEnregistrement) const
{
    Cardinal v;
    std::memcpy(&v, static_cast<const Byte*>(AEnregistrement) + FChamp->FOffset, sizeof v);
    return v;
}

void TReferencement::EcrireValeurChamp(void* AEnregistrement, Cardinal AValeur) const
{
    std::memcpy(static_cast<Byte*>(AEnregistrement) + FChamp->FOffset, &AValeur, sizeof AValeur);
}

QString TReferencement::ToString()
{
    QString texte = FOwner ? FOwner->ClassName() : QStringLiteral("NIL");
    texte += QStringLiteral(" : ");
    const QStringList options = Options();
    if (!options.isEmpty())
        texte += u'(' + options.join(QStringLiteral(", ")) + QStringLiteral(") ");
    return texte + FChamp->FNomChamp + QStringLiteral(" -> ") + TexteDestination();
}

QString TReferencement::ToStringAvecNumeros(const TCardinalDynArray& ANumeros)
{
    QStringList numeros;
    for (Cardinal n : ANumeros)
        numeros << QString::number(n);
    return ToString() + u'[' + numeros.join(QStringLiteral(", ")) + u']';
}

// ---------------------------------------------------------------------------
// TImplReferencement

QStringList TImplReferencement::Options()
{
    QStringList options;
    if (FParIdent)
        options << QStringLiteral("par_ident");
    if (FNullAutorise)
        options << QStringLiteral("null_ok");
    return options;
}

bool TImplReferencement::EstValide(const void* AEnregistrement)
{
    TXiClientServeur_* destination = TableDestination(AEnregistrement);
    if (!destination)
        return true;
    const Cardinal valeur = ValeurChamp(AEnregistrement);
    if (valeur == 0)
        return FNullAutorise || FOwner->FNullAutorise;
    const Cardinal numero = FParIdent ? destination->ChercherParIdent(valeur) : valeur;
    if (!destination->ArticleExiste(numero))
        return false;
    const TListeValInterdites* interdites = ValeursInterdites(AEnregistrement);
    return !(interdites && interdites->Contient(numero));
}

Cardinal TImplReferencement::NumeroReference(const void* AEnregistrement)
{
    const Cardinal valeur = ValeurChamp(AEnregistrement);
    if (!FParIdent)
        return valeur;
    TXiClientServeur_* destination = TableDestination(AEnregistrement);
    return destination && valeur ? destination->ChercherParIdent(valeur) : 0;
}

void TImplReferencement::Convertir(void* AEnregistrement, const TConversionReference& AConversion)
{
    EcrireValeurChamp(AEnregistrement, AConversion(TableDestination(AEnregistrement), NumeroReference(AEnregistrement), FParIdent, FNullAutorise));
}

bool TImplReferencement::EstAutoReference()
{
    return TablesDestination().contains(FOwner);
}

void TImplReferencement::Enregistrer()
{
    for (TXiClientServeur_* destination : TablesDestination())
        destination->FReferencementsEntrants.append(this);
}

TypeListeCardinal TImplReferencement::Chercher(void (*APreparer)(void*, const TImplReferencement*, Cardinal, Cardinal),
                                               Cardinal AValeur, Cardinal AGenre, Cardinal AIgnore)
{
    TypeListeCardinal resultat;
    void* cle = FOwner->AllouerEnregistrementTemporaire(false);
    APreparer(cle, this, AValeur, AGenre);
    TCardinalDynArray trouves;
    try {
        trouves = FIndexRecherche_->GetNumerosArticles(cle, FNbChamps);
    } catch (...) {
        FOwner->LibererEnregistrementTemporaire(cle, false);
        throw;
    }
    FOwner->LibererEnregistrementTemporaire(cle, false);
    for (Cardinal n : trouves)
        if (n != AIgnore)
            resultat.Append(n);
    return resultat;
}

// ---------------------------------------------------------------------------
// TReferencementSimple

bool TReferencementSimple::MemeValeur(const void* AEnregistrement1, const void* AEnregistrement2)
{
    return ValeurChamp(AEnregistrement1) == ValeurChamp(AEnregistrement2);
}

QList<TXiClientServeur_*> TReferencementSimple::TablesDestination()
{
    return FTableDest ? QList<TXiClientServeur_*>{FTableDest} : QList<TXiClientServeur_*>{};
}

TypeListeCardinal TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ADestination, Cardinal ANumero, bool AIgnorerAutoReferences)
{
    if (!ADestination || ADestination != FTableDest)
        return {};
    const Cardinal ignore = AIgnorerAutoReferences && ADestination == FOwner ? ANumero : 0;
    const Cardinal valeur = FParIdent && ANumero != 0 ? ADestination->GetIdent(ANumero) : ANumero;
    // A number with no Ident is designated by no field: 0 is the null value.
    if (valeur == 0 && ANumero != 0)
        return {};
    return Chercher([](void* cle, const TImplReferencement* r, Cardinal v, Cardinal) { r->EcrireValeurChamp(cle, v); }, valeur, 0, ignore);
}

QString TReferencementSimple::TexteDestination()
{
    return FTableDest ? FTableDest->ClassName() : QStringLiteral("NIL");
}

// ---------------------------------------------------------------------------
// TReferencementParGenre

TReferencementParGenre::TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TInfoChamp* AChampGenre,
                                               PTypeInfo ATypeInfoGenre, const QList<TXiClientServeur_*>& ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent), FMaxValGenre(Integer(ATables.size())), FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeInfoGenre), FTables(ATables), FValsInterdites(ATables.size(), nullptr)
{
    FNbChamps = 2;
}

Byte TReferencementParGenre::ValeurGenre(const void* AEnregistrement) const
{
    return static_cast<const Byte*>(AEnregistrement)[FChampGenre->FOffset];
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* AEnregistrement)
{
    const Integer genre = ValeurGenre(AEnregistrement);
    return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

bool TReferencementParGenre::MemeValeur(const void* AEnregistrement1, const void* AEnregistrement2)
{
    return ValeurChamp(AEnregistrement1) == ValeurChamp(AEnregistrement2) && ValeurGenre(AEnregistrement1) == ValeurGenre(AEnregistrement2);
}

QList<TXiClientServeur_*> TReferencementParGenre::TablesDestination()
{
    QList<TXiClientServeur_*> tables;
    for (TXiClientServeur_* t : FTables)
        if (t && !tables.contains(t))
            tables.append(t);
    return tables;
}

void TReferencementParGenre::LibererValeursInterdites()
{
    for (TListeValInterdites*& chaine : FValsInterdites)
        FreeAndNil(chaine);
}

TypeListeCardinal TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ADestination, Cardinal ANumero,
                                                                  bool AIgnorerAutoReferences)
{
    TypeListeCardinal resultat;
    if (!ADestination)
        return resultat;
    const Cardinal ignore = AIgnorerAutoReferences && ADestination == FOwner ? ANumero : 0;
    const Cardinal valeur = FParIdent && ANumero != 0 ? ADestination->GetIdent(ANumero) : ANumero;
    if (valeur == 0 && ANumero != 0)
        return resultat;
    for (Integer genre = 0; genre < FMaxValGenre; ++genre) {
        if (FTables[genre] != ADestination)
            continue;
        resultat.Append(Chercher(
            [](void* cle, const TImplReferencement* r, Cardinal v, Cardinal g) {
                r->EcrireValeurChamp(cle, v);
                static_cast<Byte*>(cle)[static_cast<const TReferencementParGenre*>(r)->FChampGenre->FOffset] = Byte(g);
            },
            valeur, Cardinal(genre), ignore));
    }
    return resultat;
}

TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AEnregistrement)
{
    const Integer genre = ValeurGenre(AEnregistrement);
    return genre < FValsInterdites.size() ? FValsInterdites[genre] : nullptr;
}

QString TReferencementParGenre::TexteDestination()
{
    return QStringLiteral("Table du genre ") + FChampGenre->FNomChamp;
}

// ---------------------------------------------------------------------------
// Refusals

namespace {

QString AvecReferencements(QString AMessage, const TReferencements& AReferencements)
{
    if (!TOptionsDebogageXi::MessagesDetailles)
        return AMessage;
    AMessage += QStringLiteral(" :");
    bool premier = true;
    for (TReferencement* r : AReferencements) {
        AMessage += premier ? QStringLiteral(" ") : QStringLiteral(", ");
        AMessage += r->ToString();
        premier = false;
    }
    return AMessage;
}

} // namespace

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const TReferencements& AReferencements)
    : EOperationImpossibleCS(AvecReferencements(RS_XiClientServeur::SErreurReferencement.Texte(), AReferencements)),
      FReferencements(AReferencements)
{
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, Cardinal ANumeroArticle,
                                                                                             const TReferencements& AReferencements)
    : EOperationImpossibleCS(RS_XiClientServeur::SSuppressionArticleReference.Texte()), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
    if (!TOptionsDebogageXi::MessagesDetailles || AReferencements.isEmpty())
        return;
    QString message = Message() + QStringLiteral(" :");
    bool premier = true;
    for (TReferencement* r : AReferencements) {
        const TypeListeCardinal referencants = r->ListeNumerosReferencant(ATable, ANumeroArticle, true);
        if (referencants.IsEmpty())
            continue;
        message += premier ? QStringLiteral(" ") : QStringLiteral(", ");
        message += r->ToStringAvecNumeros(referencants.Items());
        premier = false;
        FReferencements.append(r);
    }
    SetMessage(message);
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(RS_XiClientServeur::SModificationChampProtege.Texte() + QStringLiteral(" (ident)"))
{
}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS(RS_XiClientServeur::SModificationImpossible.Texte())
{
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TCustomXi* ATable)
    : EOperationImpossibleCS(TOptionsDebogageXi::MessagesDetailles && ATable
                                 ? RS_XiClientServeur::SCreationImpossible.Texte() + QStringLiteral("\n\r") + ATable->ToString()
                                 : RS_XiClientServeur::SCreationImpossible.Texte())
{
}

// ---------------------------------------------------------------------------
// TXiClientServeur_: construction

void TXiClientServeur_::Initialiser()
{
    TXiCourant::Initialiser();
    TInfoChamp* champ = GetInfosChamps()->GetInfoChamp(QStringLiteral("Ident"));
    if (champ && champ->FTypeInfo == TypeInfo<Cardinal>() && !champ->FParent) {
        FChampIdent = champ;
        FOffsetIdent = champ->FOffset;
    }
    switch (ModeIndexIdent()) {
    case TypeModeIndexation::modeUnique:
        FIndexIdent = CreerIndexIdent(true);
        break;
    case TypeModeIndexation::modeNonUnique:
        FIndexIdent = CreerIndexIdent(false);
        break;
    default:
        break;
    }
}

TXiClientServeur_::~TXiClientServeur_()
{
    for (TReferencement* r : FReferencementsSortants)
        Liberer(r);
    FReferencementsSortants.clear();
    FReferencementsEntrants.clear();
}

TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(bool AUnique)
{
    if (!FChampIdent)
        return nullptr;
    return CreerIndex(AUnique, {FChampIdent->FNomChamp});
}

void TXiClientServeur_::SauverEtat(TInstantaneXi& ADestination) const
{
    TXiCourant::SauverEtat(ADestination);
    static_cast<TInstantaneXiClientServeur&>(ADestination).DernierIdent = FDernierIdent;
}

void TXiClientServeur_::CopierEtat(const TInstantaneXi& ASource)
{
    TXiCourant::CopierEtat(ASource);
    // Idents issued in a rolled back level are given back.
    FDernierIdent = static_cast<const TInstantaneXiClientServeur&>(ASource).DernierIdent;
}

void TXiClientServeur_::LibererValeursInterdites()
{
    for (TReferencement* r : FReferencementsSortants)
        r->LibererValeursInterdites();
}

// ---------------------------------------------------------------------------
// Changing articles

Cardinal TXiClientServeur_::Creer(void* AEnregistrement)
{
    VerifierReferences(AEnregistrement);
    if (FPersistance)
        return FPersistance->Creer(AEnregistrement);
    if (FIndexIdent) {
        // The level's snapshot must hold the last Ident from before this
        // creation, or a rollback could not give it back.
        Materialiser();
        EcrireIdentEnregistrement(AEnregistrement, NouvelIdent());
    }
    const Cardinal n = CreerArticle(AEnregistrement);
    if (n == 0) {
        if (FIndexIdent)
            --FDernierIdent;
        throw EExceptionCreationImpossible(this);
    }
    return n;
}

bool TXiClientServeur_::Modifier(Cardinal ANumero, const void* AEnregistrement)
{
    const TArticleXi_* article = ArticleDe(ANumero);
    if (!article)
        throw EExceptionArticleInexistant(this, ANumero);
    TReferencements invalides;
    for (TReferencement* r : FReferencementsSortants)
        if (!r->MemeValeur(article->Contenu(), AEnregistrement) && !r->EstValide(AEnregistrement))
            invalides.append(r);
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
    if (LireIdentEnregistrement(AEnregistrement) != LireIdentEnregistrement(article->Contenu()))
        throw EExceptionModificationIdent();
    if (FPersistance)
        return FPersistance->Modifier(ANumero, AEnregistrement);
    if (!ModifierArticle(ANumero, AEnregistrement))
        throw EExceptionModificationImpossible();
    return true;
}

void TXiClientServeur_::Supprimer(const TCardinalDynArray& ANumeros)
{
    VerifierSuppression(ANumeros);
    if (FPersistance)
        FPersistance->Supprimer(ANumeros);
    // A number that designates nothing only leaves the status; a hook that
    // vetoes the deletion must not pass for done.
    else if (!SupprimerArticles(ANumeros) && HookRefus())
        throw EOperationImpossibleCS(RS_XiClientServeur::SSuppressionImpossible.Texte());
}

// ---------------------------------------------------------------------------
// Applying changes received from the server

namespace {
// Unique indexes keep what the server accepted while it is applied.
class TApplicationFaits
{
public:
    explicit TApplicationFaits(TCustomXi* ATable) : FTable(ATable) { FTable->DebuterApplicationFaits(); }
    ~TApplicationFaits() { FTable->TerminerApplicationFaits(); }
    TApplicationFaits(const TApplicationFaits&) = delete;
    TApplicationFaits& operator=(const TApplicationFaits&) = delete;

private:
    TCustomXi* FTable;
};
} // namespace

Cardinal TXiClientServeur_::AppliquerCreation(const void* AEnregistrement)
{
    TApplicationFaits faits(this);
    const Cardinal ident = LireIdentEnregistrement(AEnregistrement);
    if (ident > FDernierIdent) {
        // The snapshot keeps the last Ident from before, for a rollback.
        Materialiser();
        FDernierIdent = ident;
    }
    return CreerArticle(AEnregistrement);
}

Cardinal TXiClientServeur_::AppliquerCreationParDeplacement(void* AEnregistrement)
{
    DeplacerProchainEnregistrement(true);
    try {
        const Cardinal n = AppliquerCreation(AEnregistrement);
        DeplacerProchainEnregistrement(false);
        return n;
    } catch (...) {
        DeplacerProchainEnregistrement(false);
        throw;
    }
}

bool TXiClientServeur_::AppliquerModification(Cardinal ANumero, const void* AEnregistrement)
{
    TApplicationFaits faits(this);
    const Cardinal ident = LireIdentEnregistrement(AEnregistrement);
    if (ident > FDernierIdent) {
        Materialiser();
        FDernierIdent = ident;
    }
    return ModifierArticle(ANumero, AEnregistrement);
}

bool TXiClientServeur_::AppliquerSuppression(const TCardinalDynArray& ANumeros)
{
    TApplicationFaits faits(this);
    return SupprimerArticles(ANumeros);
}

// ---------------------------------------------------------------------------
// Identifiers

Cardinal TXiClientServeur_::ChercherParIdent(Cardinal AIdent)
{
    if (!FIndexIdent)
        return 0;
    void* cle = AllouerEnregistrementTemporaire(false);
    EcrireIdentEnregistrement(cle, AIdent);
    const Cardinal n = FIndexIdent->ChercherNumero(cle, 1);
    LibererEnregistrementTemporaire(cle, false);
    return n;
}

Cardinal TXiClientServeur_::ChercherParIdentAvecException(Cardinal AIdent)
{
    if (AIdent == 0)
        return 0;
    const Cardinal n = ChercherParIdent(AIdent);
    if (n == 0)
        throw EExceptionArticleInexistant(this, AIdent);
    return n;
}

Cardinal TXiClientServeur_::GetIdent(Cardinal ANumero) const
{
    const TArticleXi_* a = FIndexIdent ? ArticleDe(ANumero) : nullptr;
    return a ? LireIdentEnregistrement(a->Contenu()) : 0;
}

Cardinal TXiClientServeur_::GetIdentAvecException(Cardinal ANumero) const
{
    if (ANumero == 0)
        return 0;
    const Cardinal ident = GetIdent(ANumero);
    if (ident == 0)
        throw EExceptionArticleInexistant(this, ANumero);
    return ident;
}

// ---------------------------------------------------------------------------
// Declarations

TIndexComparaison_* TXiClientServeur_::IndexRecherche(const TInfoChampDynArray& AChamps)
{
    if (TIndexComparaison_* index = ChercherIndexSurChamps(AChamps))
        return index;
    return CreerIndexInterne(TComparateurChamps::CreerDepuisInfosChamps(AChamps));
}

void TXiClientServeur_::AjouterReferencement(TReferencement* AReferencement)
{
    FReferencementsSortants.append(AReferencement);
    AReferencement->Enregistrer();
}

void TXiClientServeur_::DeclarerReferencement(const QString& AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise)
{
    for (TInfoChamp* champ : GetInfosChamps()->GetChamps(AChamp)) {
        if (!champ)
            continue;
        auto* r = new TReferencementSimple(champ, this, ATableDest, ANullAutorise, false);
        r->FIndexRecherche_ = IndexRecherche({champ});
        AjouterReferencement(r);
    }
}

void TXiClientServeur_::DeclarerReferencementParIdent(const QString& AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise)
{
    for (TInfoChamp* champ : GetInfosChamps()->GetChamps(AChamp)) {
        if (!champ)
            continue;
        auto* r = new TReferencementSimple(champ, this, ATableDest, ANullAutorise, true);
        r->FIndexRecherche_ = IndexRecherche({champ});
        AjouterReferencement(r);
    }
}

void TXiClientServeur_::DeclarerReferencementParGenre(PTypeInfo ATypeGenre, bool AParIdent, const QString& AChamp,
                                                      const QString& AChampGenre, bool ANullAutorise)
{
    TInfoChamp* champGenre = GetInfosChamps()->GetInfoChamp(AChampGenre);
    if (!champGenre)
        return;
    const QList<TXiClientServeur_*> tables = FAssocGenre ? FAssocGenre->Tables(ATypeGenre) : QList<TXiClientServeur_*>();
    for (TInfoChamp* champ : GetInfosChamps()->GetChamps(AChamp)) {
        if (!champ)
            continue;
        auto* r = new TReferencementParGenre(champ, this, champGenre, ATypeGenre, tables, ANullAutorise, AParIdent);
        r->FIndexRecherche_ = IndexRecherche({champGenre, champ});
        AjouterReferencement(r);
    }
}

// ---------------------------------------------------------------------------
// Questions about references

TReferencements TXiClientServeur_::ReferencesInvalides(const void* AEnregistrement)
{
    TReferencements invalides;
    for (TReferencement* r : FReferencementsSortants)
        if (!r->EstValide(AEnregistrement))
            invalides.append(r);
    return invalides;
}

void TXiClientServeur_::VerifierReferences(const void* AEnregistrement)
{
    const TReferencements invalides = ReferencesInvalides(AEnregistrement);
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
}

bool TXiClientServeur_::EstReference(Cardinal ANumero)
{
    for (TReferencement* r : FReferencementsEntrants)
        if (!r->ListeNumerosReferencant(this, ANumero, true).IsEmpty())
            return true;
    return false;
}

bool TXiClientServeur_::EstReferencePar(TXiClientServeur_* AOwner, Cardinal ANumero)
{
    for (TReferencement* r : FReferencementsEntrants)
        if (r->FOwner == AOwner && !r->ListeNumerosReferencant(this, ANumero, true).IsEmpty())
            return true;
    return false;
}

Integer TXiClientServeur_::NbReferences(Cardinal ANumero)
{
    Integer n = 0;
    for (TReferencement* r : FReferencementsEntrants)
        n += r->ListeNumerosReferencant(this, ANumero, true).Count();
    return n;
}

TCardinalDynArray TXiClientServeur_::ListeNumerosReferencantsPar(Cardinal ANumero, TXiClientServeur_* AOwner)
{
    TCardinalDynArray numeros;
    for (TReferencement* r : FReferencementsEntrants)
        if (r->FOwner == AOwner)
            numeros.append(r->ListeNumerosReferencant(this, ANumero, true).Items());
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

QList<TXiClientServeur_*> TXiClientServeur_::TablesReferencantes() const
{
    QList<TXiClientServeur_*> tables;
    for (TReferencement* r : FReferencementsEntrants)
        tables.append(r->FOwner);
    return tables;
}

QList<TypeArticleReference> TXiClientServeur_::ArticlesReferences(Cardinal ANumero)
{
    QList<TypeArticleReference> resultat;
    const TArticleXi_* article = ArticleDe(ANumero);
    if (!article)
        return resultat;
    for (TReferencement* r : FReferencementsSortants) {
        TXiClientServeur_* table = r->TableDestination(article->Contenu());
        const Cardinal numero = r->NumeroReference(article->Contenu());
        if (table && numero != 0)
            resultat.append({table, numero});
    }
    return resultat;
}

bool TXiClientServeur_::ReferenceChamp(TInfoChamp* AChamp, const void* AEnregistrement, TXiClientServeur_*& ATable, Cardinal& ANumero)
{
    for (TReferencement* r : FReferencementsSortants)
        if (r->FChamp == AChamp) {
            ATable = r->TableDestination(AEnregistrement);
            ANumero = r->NumeroReference(AEnregistrement);
            return true;
        }
    return false;
}

QList<TXiClientServeur_*> TXiClientServeur_::TablesDestinationChamp(TInfoChamp* AChamp)
{
    for (TReferencement* r : FReferencementsSortants)
        if (r->FChamp == AChamp)
            return r->TablesDestination();
    return {};
}

TXiClientServeur_* TXiClientServeur_::TableDestinationDeClasse(TClass AClasse)
{
    for (TReferencement* r : FReferencementsSortants)
        for (TXiClientServeur_* t : r->TablesDestination())
            if (t->InheritsFrom(AClasse))
                return t;
    return nullptr;
}

TInfoChampDynArray TXiClientServeur_::ChampsAutoReferences()
{
    TInfoChampDynArray champs;
    for (TReferencement* r : FReferencementsSortants)
        if (r->EstAutoReference())
            champs.append(r->FChamp);
    return champs;
}

void TXiClientServeur_::ConvertirReferences(void* AEnregistrement, const TConversionReference& AConversion, bool ATester)
{
    if (ATester)
        VerifierReferences(AEnregistrement);
    for (TReferencement* r : FReferencementsSortants)
        r->Convertir(AEnregistrement, AConversion);
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSecondaire() const
{
    for (TIndexComparaison_* index : IndexesUniques())
        if (index != FIndexIdent)
            return index;
    return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference()
{
    const TInfoChampDynArray autoReferences = ChampsAutoReferences();
    for (TIndexComparaison_* index : IndexesUniques())
        if (index != FIndexIdent && !TInfosChamps::UnChampDansTableau(index->ChampsCles(), autoReferences))
            return index;
    return nullptr;
}

void TXiClientServeur_::VerifierSuppression(const TCardinalDynArray& ANumeros)
{
    if (ANumeros.isEmpty())
        return;
    if (ANumeros.size() == 1) {
        const Cardinal n = ANumeros.first();
        if (n != 0 && EstReference(n))
            throw EExceptionReferencementArticleSurSuppression(this, n, FReferencementsEntrants);
        return;
    }
    // Articles deleted together may refer to each other.
    THashSet<Cardinal> supprimes;
    for (TReferencement* r : FReferencementsEntrants)
        if (r->EstAutoReference()) {
            supprimes = THashSet<Cardinal>::Create(ANumeros);
            break;
        }
    for (TReferencement* r : FReferencementsEntrants)
        for (Cardinal n : ANumeros)
            for (Cardinal referencant : r->ListeNumerosReferencant(this, n, true))
                if (r->FOwner != this || !supprimes.Contains(referencant))
                    throw EExceptionReferencementArticleSurSuppression(this, n, FReferencementsEntrants);
}
