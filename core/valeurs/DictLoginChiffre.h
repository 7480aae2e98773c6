#pragma once
// Per-user data keyed by the user's enciphered login. Two encipherments of
// one login are different bytes, so keys are compared and hashed by what
// they decipher to: equal when the locale comparison without flags finds
// the clear texts equal, hashed on bytes that such texts share.
//
//   auto* etats = Nouveau<TDictLoginChiffre<TEtatLecture>>();
//   etats->Add(login, Nouveau<TEtatLecture>());   // the dictionary owns the value
//   TEtatLecture* etat = nullptr;
//   if (etats->TryGetValue(autreChiffrementDuMemeLogin, etat)) ...
//   Liberer(etats);                                // frees every value
//
// A key that does not decipher makes the operation raise "Erreur de
// déchiffrement." and leaves the dictionary as it was.

#include "core/object/ObjetInterfacable.h"

#include "compat/crypto/LoginChiffre.h"
#include "compat/rtl/System.h"

#include <QHash>
#include <QList>

// Bob Jenkins' lookup3 hash (hashlittle, the little-endian variant) of
// ALongueur bytes, starting from AInitial.
Integer HashBobJenkins(const void* ADonnees, Integer ALongueur, Integer AInitial);

// The equality comparer of enciphered logins.
struct IComparateurEgaliteLoginChiffre : virtual IInterface
{
    CV_INTERFACE(IComparateurEgaliteLoginChiffre, IInterface, "{6B1F0F2E-4C1D-4E58-9A83-2E7C5D0B9A41}")
    virtual Boolean Equals(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite) = 0;
    virtual Integer GetHashCode(const TypeLoginChiffre& AValeur) = 0;
};

class TComparateurLoginsChiffres : public TObjetInterfacable, public virtual IComparateurEgaliteLoginChiffre
{
    CV_CLASSE(TComparateurLoginsChiffres, TObjetInterfacable)
    CV_INTERFACES(TComparateurLoginsChiffres, IComparateurEgaliteLoginChiffre)

    // Frees itself with its last reference.
    TComparateurLoginsChiffres() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    // TypeLoginChiffre::ComparerPourIndex with mode 0 answers 0.
    Boolean Equals(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite) override;
    // lookup3 from 0 of the bytes that logins equal for Equals share
    // (OctetsEgaliteLogin): the clear bytes themselves would differ for
    // texts the locale comparison finds equal, and the dictionary would
    // then hold one login twice.
    Integer GetHashCode(const TypeLoginChiffre& AValeur) override;
};

// The untyped body of the dictionary: values are objects it owns.
class TDictLoginChiffreBase : public TObject
{
    CV_CLASSE(TDictLoginChiffreBase, TObject)

    TDictLoginChiffreBase();
    ~TDictLoginChiffreBase() override;
    TDictLoginChiffreBase(const TDictLoginChiffreBase&) = delete;
    TDictLoginChiffreBase& operator=(const TDictLoginChiffreBase&) = delete;

    Integer Count() const { return FNombre; }
    Boolean ContainsKey(const TypeLoginChiffre& ACle) const;
    // Frees the value of the key; nothing for a missing key.
    void Remove(const TypeLoginChiffre& ACle);
    // Frees every value.
    void Clear();
    // Every key, every value (in the same order).
    QList<TypeLoginChiffre> Keys() const;

    const Ref<IComparateurEgaliteLoginChiffre>& Comparer() const { return FComparateur; }

protected:
    // A key already present raises EListError "Doublons non autorisés"; the
    // value then stays the caller's.
    void AjouterObjet(const TypeLoginChiffre& ACle, TObject* AValeur);
    // Replaces (freeing the former value when it is another object) or adds.
    void AffecterObjet(const TypeLoginChiffre& ACle, TObject* AValeur);
    TObject* ChercherObjet(const TypeLoginChiffre& ACle, bool& ATrouve) const;
    // EListError "Elément introuvable" for a missing key.
    TObject* ObjetDeCle(const TypeLoginChiffre& ACle) const;
    // Takes the value out without freeing it; nullptr for a missing key.
    TObject* ExtraireObjet(const TypeLoginChiffre& ACle);
    QList<TObject*> Objets() const;

private:
    struct TEntree
    {
        TypeLoginChiffre Cle;
        TObject* Valeur;
    };
    // The bucket of the key's hash and the entry's place in it (-1 when the
    // key is missing). The hash and the comparisons run before anything
    // changes, so a key that fails to decipher leaves the dictionary whole.
    qsizetype Trouver(const TypeLoginChiffre& ACle, Integer& AHash) const;

    Ref<IComparateurEgaliteLoginChiffre> FComparateur;
    QHash<Integer, QList<TEntree>> FSeaux;
    Integer FNombre = 0;
};

// The object dictionary keyed by enciphered logins, owning its values.
template <class V>
class TDictLoginChiffre : public TDictLoginChiffreBase
{
    CV_CLASSE(TDictLoginChiffre, TDictLoginChiffreBase)

    TDictLoginChiffre() = default;

    void Add(const TypeLoginChiffre& ACle, V* AValeur) { AjouterObjet(ACle, AValeur); }
    void AddOrSetValue(const TypeLoginChiffre& ACle, V* AValeur) { AffecterObjet(ACle, AValeur); }
    Boolean TryGetValue(const TypeLoginChiffre& ACle, V*& AValeur) const
    {
        bool trouve = false;
        TObject* objet = ChercherObjet(ACle, trouve);
        if (trouve)
            AValeur = static_cast<V*>(objet);
        return trouve;
    }
    V* GetItem(const TypeLoginChiffre& ACle) const { return static_cast<V*>(ObjetDeCle(ACle)); }
    // The caller takes the value over.
    V* ExtractPair(const TypeLoginChiffre& ACle) { return static_cast<V*>(ExtraireObjet(ACle)); }
    QList<V*> Values() const
    {
        QList<V*> valeurs;
        for (TObject* o : Objets())
            valeurs.append(static_cast<V*>(o));
        return valeurs;
    }
};
