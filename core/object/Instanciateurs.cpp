#include "core/object/Instanciateurs.h"

#include <cstring>

Ref<IInterface> TCustomInstanciateur::CreerInstanceInterface()
{
    TObject* objet = CreerInstance();
    if (!objet)
        return {};
    if (auto* i = dynamic_cast<IInterface*>(objet)) {
        void* p = nullptr;
        if (i->QueryInterface(IInterface::IID, &p) == S_OK)
            return Ref<IInterface>::Adopter(static_cast<IInterface*>(p));
    }
    return {};
}

// ---------------------------------------------------------------------------

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse()
{
    // Owned objects go last registered first.
    while (!FLiberationListeClass.isEmpty()) {
        const TClass classe = FLiberationListeClass.takeLast();
        TObject* objet = FDictionnaire.take(classe);
        Liberer(objet);
    }
}

void TDictionnaireObjetParClasse::EnregistrerObjet(TClass classe, TObject* objet, bool tenirObjet)
{
    if (FDictionnaire.contains(classe))
        throw EListError(QString(RS_SysConst::SDuplicateItem));
    FDictionnaire.insert(classe, objet);
    if (tenirObjet)
        FLiberationListeClass.append(classe);
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(TClass classe, bool libererSiProprietaire)
{
    const qsizetype i = FLiberationListeClass.indexOf(classe);
    if (i >= 0) {
        if (libererSiProprietaire)
            Liberer(FDictionnaire.value(classe));
        FLiberationListeClass.removeAt(i);
    }
    FDictionnaire.remove(classe);
}

TObject* TDictionnaireObjetParClasse::PrmGet(TClass classe, bool getPermissif) const
{
    auto it = FDictionnaire.constFind(classe);
    if (it != FDictionnaire.cend())
        return *it;
    if (FGetPermissif || getPermissif)
        return nullptr;
    throw Exception(RS_Instanciateurs::SClasseNonRecensee, {classe ? classe->Nom : QString()});
}

// ---------------------------------------------------------------------------

namespace {
template <class C>
QString JoindreNombres(const C& valeurs)
{
    QString texte;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        if (i > 0)
            texte += QStringLiteral(", ");
        texte += QString::number(qint32(valeurs[i]));
    }
    return texte;
}
} // namespace

QString TDynArray::TexteNombres(const TIntegerDynArray& valeurs)
{
    return JoindreNombres(valeurs);
}

QString TDynArray::TexteNombres(const TCardinalDynArray& valeurs)
{
    return JoindreNombres(valeurs);
}

// ---------------------------------------------------------------------------

quint64 DoubleEnBits(double valeur)
{
    quint64 bits;
    std::memcpy(&bits, &valeur, sizeof bits);
    return bits;
}

double BitsEnDouble(quint64 bits)
{
    double valeur;
    std::memcpy(&valeur, &bits, sizeof valeur);
    return valeur;
}

namespace {
int ClasseDouble(quint64 p)
{
    constexpr quint64 plusInfini = 0x7FF0000000000000ull;
    constexpr quint64 moinsZero = 0x8000000000000000ull;
    constexpr quint64 moinsInfini = 0xFFF0000000000000ull;
    if (p < plusInfini)
        return 2;
    if (p == plusInfini)
        return 3;
    if (p < moinsZero)
        return 4;
    if (p < moinsInfini)
        return 2;
    if (p == moinsInfini)
        return 1;
    return 0;
}
} // namespace

Integer ComparerDoublesTotal(quint64 a, quint64 b)
{
    if (a == b)
        return 0;
    const int ca = ClasseDouble(a);
    const int cb = ClasseDouble(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    if (ca == 2) {
        const double x = BitsEnDouble(a), y = BitsEnDouble(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ca == 4)
        return a < b ? -1 : 1;
    // Negative NaNs: the higher pattern is the smaller.
    return a > b ? -1 : 1;
}
