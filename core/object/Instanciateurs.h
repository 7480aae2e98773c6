#pragma once
// Instanciators (make an empty object of a known class for a reader to
// fill), the class-keyed object registry, dynamic-array helpers and the
// total order of doubles.

#include "core/object/ObjetInterfacable.h"

struct IInstanciateur : virtual IInterface
{
    CV_INTERFACE(IInstanciateur, IInterface, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
    virtual TObject* CreerInstance() = 0;
    virtual Ref<IInterface> CreerInstanceInterface() = 0;
};

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur
{
    CV_CLASSE(TCustomInstanciateur, TObjetInterfacable)
    CV_INTERFACES(TCustomInstanciateur, IInstanciateur)

    explicit TCustomInstanciateur(TClass classe) : TObjetInterfacable(TLiberation::ALaDerniereReference), FClasse(classe) {}

    TObject* CreerInstance() override = 0;
    Ref<IInterface> CreerInstanceInterface() override;
    TClass Classe_() const { return FClasse; }

protected:
    TClass FClasse;
};

namespace RS_Instanciateurs {
CV_RESOURCESTRING(Instanciateurs, SClasseNonRecensee, "Classe non recensée %s")
}

// One object per class (a base's parameter objects, display parameters).
class TDictionnaireObjetParClasse : public TObject
{
    CV_CLASSE(TDictionnaireObjetParClasse, TObject)

    explicit TDictionnaireObjetParClasse(bool AGetPermissif = false) : FGetPermissif(AGetPermissif) {}
    ~TDictionnaireObjetParClasse() override;

    // A class already present raises EListError "Doublons non autorisés".
    void EnregistrerObjet(TClass classe, TObject* objet, bool tenirObjet);
    void DeEnregistrerObjet(TClass classe, bool libererSiProprietaire);
    // The object of the class; nullptr when absent and permissive, else
    // Exception "Classe non recensée %s".
    TObject* PrmGet(TClass classe, bool getPermissif = false) const;

    template <class T>
    T* Get(bool getPermissif = false) const
    {
        return static_cast<T*>(PrmGet(ClasseDe<T>(), getPermissif));
    }

private:
    QHash<TClass, TObject*> FDictionnaire;
    QList<TClass> FLiberationListeClass;
    bool FGetPermissif;
};

class TDictionnaireObjetParClasseEx : public TDictionnaireObjetParClasse
{
    CV_CLASSE(TDictionnaireObjetParClasseEx, TDictionnaireObjetParClasse)
    using TDictionnaireObjetParClasse::TDictionnaireObjetParClasse;
};

class TDynArray : public TClasseNonInstanciable
{
public:
    static TCardinalDynArray TableauCardinauxDepuis(std::initializer_list<Cardinal> valeurs) { return valeurs; }
    static TIntegerDynArray TableauEntiersDepuis(std::initializer_list<Integer> valeurs) { return valeurs; }
    static TStringDynArray TableauChainesDepuis(std::initializer_list<QString> valeurs) { return valeurs; }
    // Decimal forms read as signed 32-bit values, joined by ", ".
    static QString TexteNombres(const TIntegerDynArray& valeurs);
    static QString TexteNombres(const TCardinalDynArray& valeurs);
    // Reference count of the shared storage; 0 for an empty array.
    template <class T>
    static Integer CompteurReferences(const QList<T>& tableau)
    {
        // QList holds nothing but its data pointer.
        static_assert(sizeof(QList<T>) == sizeof(QArrayDataPointer<T>));
        auto& pointeur = const_cast<QArrayDataPointer<T>&>(reinterpret_cast<const QArrayDataPointer<T>&>(tableau));
        auto* d = pointeur.d_ptr();
        return d ? Integer(d->ref_.loadRelaxed()) : 0;
    }
};

// Total order of doubles by their 64-bit patterns: negative NaNs < -inf <
// finite values < +inf < positive NaNs; NaNs ordered by payload; every
// pattern equal to itself; +0 = -0.
Integer ComparerDoublesTotal(quint64 a, quint64 b);
quint64 DoubleEnBits(double valeur);
double BitsEnDouble(quint64 bits);
inline Integer ComparerDoublesTotal(double a, double b) { return ComparerDoublesTotal(DoubleEnBits(a), DoubleEnBits(b)); }
inline bool DoublesEgaux(double a, double b) { return ComparerDoublesTotal(a, b) == 0; }
inline bool DoublesDifferents(double a, double b) { return ComparerDoublesTotal(a, b) != 0; }
