#include "core/valeurs/DictLoginChiffre.h"

#include "compat/rtl/Exceptions.h"

#include <cstring>

// ---------------------------------------------------------------------------
// lookup3, hashlittle: the bytes taken in 12-byte blocks of three
// little-endian words, the last block zero-padded.

namespace {

constexpr quint32 Rot(quint32 x, int k)
{
    return (x << k) | (x >> (32 - k));
}

inline void Melanger(quint32& a, quint32& b, quint32& c)
{
    a -= c; a ^= Rot(c, 4); c += b;
    b -= a; b ^= Rot(a, 6); a += c;
    c -= b; c ^= Rot(b, 8); b += a;
    a -= c; a ^= Rot(c, 16); c += b;
    b -= a; b ^= Rot(a, 19); a += c;
    c -= b; c ^= Rot(b, 4); b += a;
}

inline void Finir(quint32& a, quint32& b, quint32& c)
{
    c ^= b; c -= Rot(b, 14);
    a ^= c; a -= Rot(c, 11);
    b ^= a; b -= Rot(a, 25);
    c ^= b; c -= Rot(b, 16);
    a ^= c; a -= Rot(c, 4);
    b ^= a; b -= Rot(a, 14);
    c ^= b; c -= Rot(b, 24);
}

inline quint32 MotLE(const quint8* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

Integer HashBobJenkins(const void* ADonnees, Integer ALongueur, Integer AInitial)
{
    const quint8* k = static_cast<const quint8*>(ADonnees);
    quint32 longueur = ALongueur > 0 ? quint32(ALongueur) : 0;
    quint32 a, b, c;
    a = b = c = 0xDEADBEEFu + longueur + quint32(AInitial);
    while (longueur > 12) {
        a += MotLE(k);
        b += MotLE(k + 4);
        c += MotLE(k + 8);
        Melanger(a, b, c);
        longueur -= 12;
        k += 12;
    }
    if (longueur == 0)
        return Integer(c);
    quint8 reste[12] = {};
    std::memcpy(reste, k, longueur);
    a += MotLE(reste);
    b += MotLE(reste + 4);
    c += MotLE(reste + 8);
    Finir(a, b, c);
    return Integer(c);
}

// ---------------------------------------------------------------------------

Boolean TComparateurLoginsChiffres::Equals(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite)
{
    return TypeLoginChiffre::ComparerPourIndex(AGauche, ADroite, 0) == 0;
}

Integer TComparateurLoginsChiffres::GetHashCode(const TypeLoginChiffre& AValeur)
{
    const TBytes octets = OctetsEgaliteLogin(AValeur.FValeurChiffree);
    return HashBobJenkins(octets.constData(), Integer(octets.size()), 0);
}

// ---------------------------------------------------------------------------

TDictLoginChiffreBase::TDictLoginChiffreBase() : FComparateur(Nouveau<TComparateurLoginsChiffres>()) {}

TDictLoginChiffreBase::~TDictLoginChiffreBase()
{
    Clear();
}

qsizetype TDictLoginChiffreBase::Trouver(const TypeLoginChiffre& ACle, Integer& AHash) const
{
    AHash = FComparateur->GetHashCode(ACle);
    auto it = FSeaux.constFind(AHash);
    if (it == FSeaux.cend())
        return -1;
    const QList<TEntree>& seau = *it;
    for (qsizetype i = 0; i < seau.size(); ++i)
        if (FComparateur->Equals(seau[i].Cle, ACle))
            return i;
    return -1;
}

Boolean TDictLoginChiffreBase::ContainsKey(const TypeLoginChiffre& ACle) const
{
    Integer hash = 0;
    return Trouver(ACle, hash) >= 0;
}

void TDictLoginChiffreBase::AjouterObjet(const TypeLoginChiffre& ACle, TObject* AValeur)
{
    Integer hash = 0;
    if (Trouver(ACle, hash) >= 0)
        throw EListError(QString(RS_SysConst::SDuplicateItem));
    FSeaux[hash].append(TEntree{ACle, AValeur});
    ++FNombre;
}

void TDictLoginChiffreBase::AffecterObjet(const TypeLoginChiffre& ACle, TObject* AValeur)
{
    Integer hash = 0;
    const qsizetype i = Trouver(ACle, hash);
    if (i < 0) {
        FSeaux[hash].append(TEntree{ACle, AValeur});
        ++FNombre;
        return;
    }
    TEntree& entree = FSeaux[hash][i];
    TObject* ancien = entree.Valeur;
    entree.Valeur = AValeur;
    if (ancien != AValeur)
        Liberer(ancien);
}

TObject* TDictLoginChiffreBase::ChercherObjet(const TypeLoginChiffre& ACle, bool& ATrouve) const
{
    Integer hash = 0;
    const qsizetype i = Trouver(ACle, hash);
    ATrouve = i >= 0;
    return ATrouve ? FSeaux.value(hash).at(i).Valeur : nullptr;
}

TObject* TDictLoginChiffreBase::ObjetDeCle(const TypeLoginChiffre& ACle) const
{
    bool trouve = false;
    TObject* objet = ChercherObjet(ACle, trouve);
    if (!trouve)
        throw EListError(QString(RS_SysConst::SGenericItemNotFound));
    return objet;
}

TObject* TDictLoginChiffreBase::ExtraireObjet(const TypeLoginChiffre& ACle)
{
    Integer hash = 0;
    const qsizetype i = Trouver(ACle, hash);
    if (i < 0)
        return nullptr;
    QList<TEntree>& seau = FSeaux[hash];
    TObject* objet = seau.takeAt(i).Valeur;
    if (seau.isEmpty())
        FSeaux.remove(hash);
    --FNombre;
    return objet;
}

void TDictLoginChiffreBase::Remove(const TypeLoginChiffre& ACle)
{
    Liberer(ExtraireObjet(ACle));
}

void TDictLoginChiffreBase::Clear()
{
    // Taken out first: a value's destructor must not meet a half-emptied dictionary.
    QHash<Integer, QList<TEntree>> seaux;
    seaux.swap(FSeaux);
    FNombre = 0;
    for (const QList<TEntree>& seau : std::as_const(seaux))
        for (const TEntree& e : seau)
            Liberer(e.Valeur);
}

QList<TypeLoginChiffre> TDictLoginChiffreBase::Keys() const
{
    QList<TypeLoginChiffre> cles;
    for (const QList<TEntree>& seau : FSeaux)
        for (const TEntree& e : seau)
            cles.append(e.Cle);
    return cles;
}

QList<TObject*> TDictLoginChiffreBase::Objets() const
{
    QList<TObject*> objets;
    for (const QList<TEntree>& seau : FSeaux)
        for (const TEntree& e : seau)
            objets.append(e.Valeur);
    return objets;
}
