#include "core/calendar/Type_Domaine.h"

#include "core/object/MetaInfo.h"

namespace cv_domaine {

QString VersTexte(UInt64 mot)
{
    // Only weeks 1..62 are written: a stray bit 63 would otherwise hold back
    // the run that reaches week 62 (no clear bit follows it) and hide real
    // weeks; and 63 could not be read back anyway.
    QString texte;
    texte += u'[';
    bool premier = true;
    int longueur = 0;
    for (int n = CycleMin; n <= CycleMax + 1; ++n) {
        if (n <= CycleMax && ((mot >> n) & 1)) {
            ++longueur;
            continue;
        }
        if (longueur == 0)
            continue;
        const int fin = n - 1;
        if (!premier)
            texte += u',';
        premier = false;
        if (longueur > 1) {
            texte += QString::number(fin - longueur + 1);
            texte += u"..";
        }
        texte += QString::number(fin);
        longueur = 0;
    }
    texte += u']';
    return texte;
}

namespace {

// A week written as decimal digits, 1..62; 0 for anything else.
int LireCycle(QStringView piece)
{
    if (piece.isEmpty())
        return 0;
    int valeur = 0;
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
        valeur = valeur * 10 + (c.unicode() - u'0');
        if (valeur > CycleMax)
            return 0;
    }
    return valeur;
}

} // namespace

bool DepuisTexte(const QString& texte, UInt64& mot)
{
    mot = 0;
    const qsizetype n = texte.size();
    if (n < 2 || texte.front() != u'[' || texte.back() != u']')
        return false;
    const QStringView interieur = QStringView(texte).mid(1, n - 2);
    // A piece ends at each ","; a "," just before "]" leaves no piece after it.
    qsizetype debut = 0;
    while (debut < interieur.size()) {
        qsizetype virgule = interieur.indexOf(u',', debut);
        if (virgule < 0)
            virgule = interieur.size();
        const QStringView piece = interieur.mid(debut, virgule - debut);
        const qsizetype points = piece.indexOf(u"..");
        if (points >= 0) {
            const int premier = LireCycle(piece.left(points));
            const int dernier = LireCycle(piece.mid(points + 2));
            if (!premier || !dernier)
                return false;
            mot |= PlageBornee(premier, dernier);
        } else {
            const int cycle = LireCycle(piece);
            if (!cycle)
                return false;
            mot |= BitDe(cycle);
        }
        debut = virgule + 1;
    }
    return true;
}

TIntegerDynArray VersTableau(UInt64 mot)
{
    TIntegerDynArray cycles;
    UInt64 bits = mot & MasqueBits1a63;
    cycles.reserve(std::popcount(bits));
    while (bits) {
        cycles.append(std::countr_zero(bits));
        bits &= bits - 1;
    }
    return cycles;
}

} // namespace cv_domaine

PTypeInfo cv_TypeInfoDe(TypeIntegerParCycle*)
{
    static PTypeInfo info = [] {
        auto* i = new TTypeInfo;
        i->Kind = tkArray;
        i->Nom = QStringLiteral("TypeIntegerParCycle");
        i->ElemType = TypeInfo<Integer>();
        i->NbElements = cv_domaine::CycleMax;
        i->TailleDelphi = 4 * cv_domaine::CycleMax;
        i->AlignementDelphi = 4;
        i->TailleCpp = sizeof(TypeIntegerParCycle);
        i->Operations = cv_detail::OperationsDe<TypeIntegerParCycle>();
        return i;
    }();
    return info;
}

TypeDomaine DomaineDepuisCycles(TTableauOuvert<Integer> ACycles)
{
    TypeDomaine domaine;
    domaine.FromArray(ACycles);
    return domaine;
}

TypeNumerosCyclesDynArray NumerosCyclesEnTableau(TTableauOuvert<TypeDomaine> ADomaines)
{
    TypeNumerosCyclesDynArray resultat;
    resultat.reserve(ADomaines.Length());
    for (const TypeDomaine& d : ADomaines)
        resultat.append(d.Cycles());
    return resultat;
}

TDomaineDynArray DecouperEnSeries(const TypeDomaine& ADomaine)
{
    // Stray bits 0 and 63 start no run; dropping them first keeps the loop
    // finite whatever the word holds.
    TDomaineDynArray series;
    UInt64 reste = ADomaine.Valeur & cv_domaine::MasqueCycles;
    while (reste) {
        const UInt64 serie = cv_domaine::PremiereSerie(reste);
        series.append(TypeDomaine(serie));
        reste &= ~serie;
    }
    return series;
}

TypeDomaine TMethodesIntegerParCycle::DomaineDepassantSeuil(const TypeIntegerParCycle& AValeurs, Integer ASeuil, const TypeDomaine& ADomaine)
{
    TypeDomaine resultat;
    UInt64 semaines = ADomaine.Valeur & cv_domaine::MasqueCycles;
    while (semaines) {
        const int cycle = std::countr_zero(semaines);
        if (AValeurs[cycle] > ASeuil)
            resultat.AjouterCycle(cycle);
        semaines &= semaines - 1;
    }
    return resultat;
}

void TMethodesDomaine_::Vider(TypeDomaine& AValeur, Boolean)
{
    AValeur.Vider();
}

Boolean TMethodesDomaine_::EstValeurNulle(const TypeDomaine& AValeur)
{
    return AValeur.EstVide();
}

Integer TMethodesDomaine_::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, Integer AMode, const Ref<IInterface>&)
{
    const Integer c = TypeDomaine::Comparer(AValeur1, AValeur2);
    return AMode == 1 ? c : -c;
}

Ref<IMetaInfo> TMethodesDomaine_::DeclarerMetaInfo()
{
    return TSingletonMetaInfo::GetMetaInfo(GuidDe("{FD21BE7B-9DA5-4D7D-B227-617B58CCAEBF}"), QStringLiteral("TypeDomaineCycle"));
}

Integer TMethodesDomaine_::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    return AFormateur->EcrireUInt64(AValeur.Valeur);
}

TypeDomaine TMethodesDomaine_::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    UInt64 mot = 0;
    AFormateur->LireUInt64(mot);
    return TypeDomaine(mot);
}

namespace {
Integer ComparerDomaines(const void* a, const void* b)
{
    return TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
}

Integer SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    auto* domaine = static_cast<TypeDomaine*>(AContenu);
    switch (AMode) {
    case TypeModeSerialisation::mSerialise:
        return AFormateur->EcrireUInt64(domaine->Valeur);
    case TypeModeSerialisation::mDeserialise:
        return AFormateur->LireUInt64(domaine->Valeur);
    }
    return 0;
}
} // namespace

TComparateur_ TComparerDomaine::GetComparateur() const
{
    return &ComparerDomaines;
}

TSerialiseur_ TSerializerDomaine::GetSerialiseur() const
{
    return &SerialiserDomaine;
}

QString TStringReprDomaine::ToStringRepr(const void* AValeur) const
{
    return static_cast<const TypeDomaine*>(AValeur)->ToString();
}

void InitialiserUnite_Type_Domaine()
{
    TMethodesDomaine_::DeclarerMetaInfo();
    PTypeInfo info = TypeInfo<TypeDomaine>();
    TAttributsTypes::Declarer(info, Nouveau<DefaultComparer>(ClasseDecl<TComparerDomaine>()));
    TAttributsTypes::Declarer(info, Nouveau<DefaultSerializer>(ClasseDecl<TSerializerDomaine>()));
    TAttributsTypes::Declarer(info, Nouveau<DefaultStringRepr>(ClasseDecl<TStringReprDomaine>()));
}
